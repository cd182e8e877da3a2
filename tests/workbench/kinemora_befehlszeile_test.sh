#!/usr/bin/env bash
# The workbench from the command line as a user types it, in an empty environment (no display):
# --help, -h and --version print to the standard output and end at once with exit code 0; an
# unknown option is named with the usage on the standard error, exit code 2. Words that name a
# file reach the start, which without a display ends with its message and exit code 1 before
# any window (the toolkit would abort with 134). Where the toolkit's platform opens
# (offscreen), the workbench runs.
# Arguments: the program, the project's version.
set -euo pipefail
kinemora="$(realpath "$1")"
version="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/../ohne_anzeige.sh"

for option in --help -h; do
  code=0
  leer "$kinemora" "$option" > "$tmp/aus.txt" 2> "$tmp/fehler.txt" || code=$?
  [ "$code" = 0 ] || { echo "$option: Exit-Code $code"; cat "$tmp/fehler.txt"; exit 1; }
  grep -q "^Aufruf: kinemora \[--\] \[Datei.kmr\]" "$tmp/aus.txt" || { echo "$option: keine Hilfe"; cat "$tmp/aus.txt"; exit 1; }
  for text in "/usr/share/kinemora/Beispiele" "man kinemora" "--version" "kinemora -- -name.kmr"; do
    grep -q -- "$text" "$tmp/aus.txt" || { echo "$option: Hilfe ohne $text"; exit 1; }
  done
done

code=0
leer "$kinemora" --version > "$tmp/aus.txt" 2> "$tmp/fehler.txt" || code=$?
[ "$code" = 0 ] || { echo "--version: Exit-Code $code"; cat "$tmp/fehler.txt"; exit 1; }
[ "$(cat "$tmp/aus.txt")" = "kinemora $version" ] || { echo "--version: $(cat "$tmp/aus.txt")"; exit 1; }
for option in --foo -v -; do
  code=0
  leer "$kinemora" "$option" Datei.kmr > "$tmp/aus.txt" 2> "$tmp/fehler.txt" || code=$?
  [ "$code" = 2 ] || { echo "$option: Exit-Code $code statt 2"; cat "$tmp/fehler.txt"; exit 1; }
  head -n 1 "$tmp/fehler.txt" | grep -qxF "Unbekannte Option \"$option\"." \
    || { echo "$option: keine Meldung"; cat "$tmp/fehler.txt"; exit 1; }
  grep -q "^Aufruf: kinemora \[--\] \[Datei.kmr\]" "$tmp/fehler.txt" || { echo "$option: Meldung ohne Aufruf"; exit 1; }
  grep -qF -- "kinemora -- -name.kmr" "$tmp/fehler.txt" || { echo "$option: Aufruf ohne -- -name.kmr"; exit 1; }
  [ ! -s "$tmp/aus.txt" ] || { echo "$option: Ausgabe auf stdout"; cat "$tmp/aus.txt"; exit 1; }
done

# No display: the message names what was tried.
ohne="Keine Anzeige gefunden: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt."
keine_anzeige "$ohne" "$kinemora"
keine_anzeige "$ohne" "$kinemora" Bremsweg.kmr
# Words after the file name's first, and every word after "--", are the file's.
keine_anzeige "$ohne" "$kinemora" Mein Modell - Kopie.kmr
keine_anzeige "$ohne" "$kinemora" -- -name.kmr
tot="$(tote_anzeige)"
keine_anzeige "Keine Anzeige gefunden: mit DISPLAY=$tot lässt sich kein Fenster öffnen." DISPLAY="$tot" "$kinemora" Bremsweg.kmr
keine_anzeige "Keine Anzeige gefunden: mit QT_QPA_PLATFORM=xcb lässt sich kein Fenster öffnen." \
  QT_QPA_PLATFORM=xcb "$kinemora" Bremsweg.kmr

# A platform that opens is not taken for a missing display: the workbench is still running when
# the time is up (exit code 124 of timeout), even with a display named that does not answer.
mkdir "$tmp/heim"
code=0
(cd "$tmp/heim" && frist=3 leer HOME="$tmp/heim" TMPDIR="$tmp/heim" QT_QPA_PLATFORM=offscreen DISPLAY="$tot" \
  "$kinemora" -- -name.kmr) > "$tmp/aus.txt" 2> "$tmp/fehler.txt" || code=$?
[ "$code" = 124 ] || { echo "offscreen: Exit-Code $code statt 124 (läuft)"; cat "$tmp/fehler.txt"; exit 1; }
! grep -q "Keine Anzeige" "$tmp/fehler.txt" || { echo "offscreen: Anzeige nicht gefunden"; cat "$tmp/fehler.txt"; exit 1; }
echo ok
