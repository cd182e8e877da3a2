#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR as the package does (prefix /usr) and checks what a
# desktop needs: the desktop entry and the file type pass their validators, the icon lies in every
# size of the theme, the help and sample files lie where the installed programs look, the private
# library is found through the host's run path only, the manual pages, copyright and changelog
# are where Debian wants them, and the installed workbench opens an installed example and keeps
# running until it is ended. With the second argument "lintian", only the package that CPack
# makes of the installed files is checked: CPack makes it in an empty environment, as
# tools/paket.sh does, and lintian must find no error in it (exit code 77, skipped, where lintian
# is not installed).
# Arguments: the build folder [lintian].
set -euo pipefail
wurzel="$(cd "$(dirname "$0")/../.." && pwd)"
build="$1"
teil="${2:-}"
tmp="$(mktemp -d)"
programm=""
aufräumen() {
  [ -n "$programm" ] && kill "$programm" 2>/dev/null || true
  rm -rf "$tmp"
}
trap aufräumen EXIT
fehler() { echo "FEHLER: $*"; exit 1; }

# Stripped, as the package has its binaries.
DESTDIR="$tmp/ziel" cmake --install "$build" --prefix /usr --strip > "$tmp/install.log"
usr="$tmp/ziel/usr"

# Where the programs look: help beside the data, the library's folders under share/kinemora/quindel.
for datei in bin/kinemora bin/quindel-host share/kinemora/Hilfe.html share/kinemora/Hilfe-Bilder/Bremsweg.png \
             share/kinemora/Beispiele/Bremsweg.kmr share/kinemora/quindel/Quindel.html \
             share/kinemora/quindel/Standard share/kinemora/quindel/Anhalteweg share/kinemora/quindel/Kurvenfahrt.txt \
             share/applications/kinemora.desktop share/mime/packages/kinemora.xml \
             share/icons/hicolor/scalable/apps/kinemora.svg share/man/man1/kinemora.1.gz \
             share/man/man1/quindel-host.1.gz share/doc/kinemora/copyright share/doc/kinemora/changelog.gz; do
  [ -e "$usr/$datei" ] || fehler "$datei fehlt"
done
[ ! -e "$usr/bin/applikation" ] || fehler "das Programm heißt noch applikation"
bibliothek="$(find "$usr" -name libquindel.so)"
[ -n "$bibliothek" ] || fehler "libquindel.so fehlt"
# The library is the programs' own: in a folder of its name, out of the loader's search path.
case "$bibliothek" in
  "$usr"/lib/kinemora/libquindel.so | "$usr"/lib/*/kinemora/libquindel.so) ;;
  *) fehler "libquindel.so nicht im eigenen Ordner: ${bibliothek#"$usr"/}" ;;
esac
# Nothing of the build tree is taken along: no help beside the installed programs.
[ ! -e "$usr/bin/Hilfe.html" ] || fehler "Hilfe.html neben dem Programm"

# The package CPack makes of these files, with the build's package settings, checked by lintian
# where it is installed. The libraries' dependencies name the packages that hold what the binaries
# link; the package build's dpkg-shlibdeps adds their versions, but takes longer than a test may.
if [ "$teil" = lintian ]; then
  # In the architecture's own folder: not the 32-bit libraries of the same name.
  mehrfach="$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
  gelinkt="$(for elf in "$usr/bin/kinemora" "$usr/bin/quindel-host" "$bibliothek"; do
               objdump -p "$elf" | awk -v m="$mehrfach" '$1 == "NEEDED" && $2 != "libquindel.so" {print "*/" m "/" $2}'
             done | sort -u)"
  # shellcheck disable=SC2086 # one pattern per word
  bibliothekspakete="$(dpkg -S $gelinkt | awk -F'[:,]' '{print $1}' | sort -u | paste -sd, | sed 's/,/, /g')"
  eigene="$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_DEPENDS "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
  # Nothing of the caller's environment but the locale tools/paket.sh sets: without one, CPack
  # cannot add the files named with an umlaut.
  gebietsschema="$(sed -n 's/^export \(LC_ALL=.*\)$/\1/p' "$wurzel/tools/paket.sh")"
  [ -n "$gebietsschema" ] || fehler "tools/paket.sh setzt kein Gebietsschema"
  (cd "$build" && env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin "$gebietsschema" \
     cpack -G DEB --config CPackConfig.cmake -B "$tmp/paket" -D CPACK_INSTALL_CMAKE_PROJECTS= \
     -D "CPACK_INSTALLED_DIRECTORIES=$usr;usr" -D CPACK_DEBIAN_PACKAGE_SHLIBDEPS=OFF \
     -D "CPACK_DEBIAN_PACKAGE_DEPENDS=$eigene, $bibliothekspakete" > "$tmp/cpack.log" 2>&1) \
    || fehler "cpack: $(tail -5 "$tmp/cpack.log")"
  paket="$(ls "$tmp"/paket/kinemora_*.deb)"
  if ! command -v lintian > /dev/null; then
    echo "lintian ist nicht installiert"
    exit 77
  fi
  # lintian leaves caches of its own in the temporary folder: here they go with the test's.
  mkdir "$tmp/lintian-temp"
  TMPDIR="$tmp/lintian-temp" lintian --fail-on error "$paket" > "$tmp/lintian.log" 2>&1 || fehler "lintian: $(grep -v '^N: ' "$tmp/lintian.log")"
  echo ok
  exit 0
fi

# The manual pages: German, with a name line the whatis database reads, and no complaint of the
# formatter; the copyright file in Debian's machine-readable form; the changelog at the version.
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
for seite in kinemora quindel-host; do
  gzip -t "$usr/share/man/man1/$seite.1.gz" || fehler "$seite.1.gz ist kein gzip"
  lexgrog "$usr/share/man/man1/$seite.1.gz" 2>&1 | grep -q "\"$seite - " || fehler "$seite.1: keine Namenszeile"
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$usr/share/man/man1/$seite.1.gz" > "$tmp/man.txt" 2> "$tmp/man.err" \
    || fehler "man $seite: $(cat "$tmp/man.err")"
  [ ! -s "$tmp/man.err" ] || fehler "man $seite meldet: $(cat "$tmp/man.err")"
  grep -q "BESCHREIBUNG" "$tmp/man.txt" || fehler "$seite.1 ohne Beschreibung"
done
grep -q -- "--help" "$tmp/man.txt" || fehler "quindel-host.1 nennt --help nicht"
head -1 "$usr/share/doc/kinemora/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fehler "copyright nicht maschinenlesbar"
grep -q '^License: ' "$usr/share/doc/kinemora/copyright" || fehler "copyright ohne Lizenz"
gzip -dc "$usr/share/doc/kinemora/changelog.gz" | head -1 | grep -q "^kinemora ($version) " \
  || fehler "changelog nicht bei Version $version"

# Every size of the icon theme, each a PNG of that size.
for groesse in 16 22 24 32 48 64 128 256; do
  symbol="$usr/share/icons/hicolor/${groesse}x${groesse}/apps/kinemora.png"
  [ -f "$symbol" ] || fehler "Symbol $groesse fehlt"
  breite=$(od -An -tu1 -j16 -N4 "$symbol" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  hoehe=$(od -An -tu1 -j20 -N4 "$symbol" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  [ "$breite" = "$groesse" ] && [ "$hoehe" = "$groesse" ] || fehler "Symbol $groesse ist ${breite}x${hoehe}"
done

# Not even a hint: one main category.
desktop-file-validate "$usr/share/applications/kinemora.desktop" > "$tmp/desktop.log" 2>&1 \
  || fehler "Desktop-Eintrag ungültig: $(cat "$tmp/desktop.log")"
[ ! -s "$tmp/desktop.log" ] || fehler "desktop-file-validate meldet: $(cat "$tmp/desktop.log")"
grep -qx 'MimeType=application/x-kinemora;' "$usr/share/applications/kinemora.desktop" || fehler "Dateityp fehlt im Desktop-Eintrag"
grep -qx 'Exec=kinemora %f' "$usr/share/applications/kinemora.desktop" || fehler "Aufruf nicht kinemora %f"

xmllint --noout "$usr/share/mime/packages/kinemora.xml" || fehler "MIME-Datei ungültig"
# The database tool reads the file as the desktop will: no warnings, the pattern and the magic.
# It builds its caches beside a copy, as the installed tree is packed below.
mkdir -p "$tmp/share"
cp -r "$usr/share/mime" "$tmp/share/mime"
XDG_DATA_DIRS="$tmp/share" XDG_DATA_HOME="$tmp/share" update-mime-database "$tmp/share/mime" > "$tmp/mime.log" 2>&1 || fehler "update-mime-database: $(cat "$tmp/mime.log")"
[ ! -s "$tmp/mime.log" ] || fehler "update-mime-database meldet: $(cat "$tmp/mime.log")"
grep -q '^50:application/x-kinemora:\*\.kmr$' "$tmp/share/mime/globs2" || fehler "Muster *.kmr fehlt"
grep -aq "KINEMORA" "$tmp/share/mime/magic" || fehler "Kennung der Datei fehlt"
grep -q '^application/x-kinemora text/plain$' "$tmp/share/mime/subclasses" || fehler "keine Unterart von text/plain"

# The installed host takes the installed library (not the build tree's) through its run path,
# relative to itself; the workbench needs none.
gefunden="$(env -u LD_LIBRARY_PATH ldd "$usr/bin/quindel-host" | awk '$1 == "libquindel.so" {print $3}')"
[ -n "$gefunden" ] && [ "$(readlink -f "$gefunden")" = "$(readlink -f "$bibliothek")" ] \
  || fehler "quindel-host findet die installierte Bibliothek nicht (${gefunden:-keine})"
suchpfad() { objdump -p "$1" | awk '$1 == "RUNPATH" || $1 == "RPATH" {print $2}'; }
case "$(suchpfad "$usr/bin/quindel-host")" in
  '$ORIGIN/../lib/'*) ;;
  *) fehler "quindel-host ohne eigenen Suchpfad: $(suchpfad "$usr/bin/quindel-host")" ;;
esac
[ -z "$(suchpfad "$usr/bin/kinemora")" ] || fehler "kinemora mit Suchpfad"

# The installed workbench on an installed example, offscreen: it must still run after a few
# seconds. A file it cannot open leaves it running too; the opened example's first step in the
# run recording (a temporary file) shows that it read the scene.
mkdir -p "$tmp/home" "$tmp/temp" "$tmp/laufzeit"
chmod 700 "$tmp/laufzeit"
HOME="$tmp/home" TMPDIR="$tmp/temp" XDG_RUNTIME_DIR="$tmp/laufzeit" QT_QPA_PLATFORM=offscreen \
  env -u LD_LIBRARY_PATH "$usr/bin/kinemora" "$usr/share/kinemora/Beispiele/Bremsweg.kmr" > "$tmp/lauf.log" 2>&1 &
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
