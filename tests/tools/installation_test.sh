#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR as the package does (prefix /usr) and checks what a
# desktop needs: the desktop entry and the file type pass their validators, the icon lies in every
# size of the theme, the help and sample files lie where the installed programs look, and the
# installed workbench opens an installed example and keeps running until it is ended.
# Argument: the build folder.
set -euo pipefail
build="$1"
tmp="$(mktemp -d)"
programm=""
aufräumen() {
  [ -n "$programm" ] && kill "$programm" 2>/dev/null || true
  rm -rf "$tmp"
}
trap aufräumen EXIT
fehler() { echo "FEHLER: $*"; exit 1; }

DESTDIR="$tmp/ziel" cmake --install "$build" --prefix /usr > "$tmp/install.log"
usr="$tmp/ziel/usr"

# Where the programs look: help beside the data, the library's folders under share/kinemora/quindel.
for datei in bin/applikation bin/quindel-host share/kinemora/Hilfe.html share/kinemora/Hilfe-Bilder/Bremsweg.png \
             share/kinemora/Beispiele/Bremsweg.kmr share/kinemora/quindel/Quindel.html \
             share/kinemora/quindel/Standard share/kinemora/quindel/Anhalteweg share/kinemora/quindel/Kurvenfahrt.txt \
             share/applications/kinemora.desktop share/mime/packages/kinemora.xml \
             share/icons/hicolor/scalable/apps/kinemora.svg; do
  [ -e "$usr/$datei" ] || fehler "$datei fehlt"
done
bibliothek="$(find "$usr" -name libquindel.so)"
[ -n "$bibliothek" ] || fehler "libquindel.so fehlt"
# Nothing of the build tree is taken along: no help beside the installed programs.
[ ! -e "$usr/bin/Hilfe.html" ] || fehler "Hilfe.html neben dem Programm"

# Every size of the icon theme, each a PNG of that size.
for groesse in 16 22 24 32 48 64 128 256; do
  symbol="$usr/share/icons/hicolor/${groesse}x${groesse}/apps/kinemora.png"
  [ -f "$symbol" ] || fehler "Symbol $groesse fehlt"
  breite=$(od -An -tu1 -j16 -N4 "$symbol" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  hoehe=$(od -An -tu1 -j20 -N4 "$symbol" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  [ "$breite" = "$groesse" ] && [ "$hoehe" = "$groesse" ] || fehler "Symbol $groesse ist ${breite}x${hoehe}"
done

# Hints (the entry names both main categories, Education and Science) are no errors.
desktop-file-validate "$usr/share/applications/kinemora.desktop" > "$tmp/desktop.log" 2>&1 \
  || fehler "Desktop-Eintrag ungültig: $(cat "$tmp/desktop.log")"
grep -qx 'MimeType=application/x-kinemora;' "$usr/share/applications/kinemora.desktop" || fehler "Dateityp fehlt im Desktop-Eintrag"
grep -qx 'Exec=applikation %f' "$usr/share/applications/kinemora.desktop" || fehler "Aufruf ohne %f"

xmllint --noout "$usr/share/mime/packages/kinemora.xml" || fehler "MIME-Datei ungültig"
# The database tool reads the file as the desktop will: no warnings, the pattern and the magic.
XDG_DATA_DIRS="$usr/share" XDG_DATA_HOME="$usr/share" update-mime-database "$usr/share/mime" > "$tmp/mime.log" 2>&1 || fehler "update-mime-database: $(cat "$tmp/mime.log")"
[ ! -s "$tmp/mime.log" ] || fehler "update-mime-database meldet: $(cat "$tmp/mime.log")"
grep -q '^50:application/x-kinemora:\*\.kmr$' "$usr/share/mime/globs2" || fehler "Muster *.kmr fehlt"
grep -aq "KINEMORA" "$usr/share/mime/magic" || fehler "Kennung der Datei fehlt"
grep -q '^application/x-kinemora text/plain$' "$usr/share/mime/subclasses" || fehler "keine Unterart von text/plain"

# The installed host takes the installed library (not the build tree's) and its sample folders.
gefunden="$(env -u LD_LIBRARY_PATH ldd "$usr/bin/quindel-host" | awk '$1 == "libquindel.so" {print $3}')"
[ -n "$gefunden" ] && [ "$(readlink -f "$gefunden")" = "$(readlink -f "$bibliothek")" ] \
  || fehler "quindel-host findet die installierte Bibliothek nicht (${gefunden:-keine})"

# The installed workbench on an installed example, offscreen: it must still run after a few
# seconds. A file it cannot open leaves it running too; the opened example's first step in the
# run recording (a temporary file) shows that it read the scene.
mkdir -p "$tmp/home" "$tmp/temp" "$tmp/laufzeit"
chmod 700 "$tmp/laufzeit"
HOME="$tmp/home" TMPDIR="$tmp/temp" XDG_RUNTIME_DIR="$tmp/laufzeit" QT_QPA_PLATFORM=offscreen \
  env -u LD_LIBRARY_PATH "$usr/bin/applikation" "$usr/share/kinemora/Beispiele/Bremsweg.kmr" > "$tmp/lauf.log" 2>&1 &
programm=$!
for _ in $(seq 1 40); do
  [ -n "$(find "$tmp/temp" -name '~rec*' -size +0c)" ] && break
  sleep 0.25
done
sleep 2
kill -0 "$programm" 2>/dev/null || fehler "Werkbank beendet sich: $(cat "$tmp/lauf.log")"
[ -n "$(find "$tmp/temp" -name '~rec*' -size +0c)" ] || fehler "Werkbank hat das Beispiel nicht geöffnet"
kill "$programm"
wait "$programm" 2>/dev/null || true
programm=""
echo ok
