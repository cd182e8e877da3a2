#!/usr/bin/env bash
# The workbench from the command line as a user types it, with no display at all: --help, -h and
# --version print to the standard output and end at once with exit code 0; an unknown option is
# named with the usage on the standard error, exit code 2. A window would need a display, so the
# program would end with the toolkit's error (exit code 134) instead.
# Arguments: the program, the project's version.
set -euo pipefail
kinemora="$1"
version="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
ohne_anzeige() { env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$kinemora" "$@"; }

for option in --help -h; do
  code=0
  ohne_anzeige "$option" > "$tmp/aus.txt" 2> "$tmp/fehler.txt" || code=$?
  [ "$code" = 0 ] || { echo "$option: Exit-Code $code"; cat "$tmp/fehler.txt"; exit 1; }
  grep -q "^Aufruf: kinemora \[Datei.kmr\]" "$tmp/aus.txt" || { echo "$option: keine Hilfe"; cat "$tmp/aus.txt"; exit 1; }
  for text in "/usr/share/kinemora/Beispiele" "man kinemora" "--version"; do
    grep -q -- "$text" "$tmp/aus.txt" || { echo "$option: Hilfe ohne $text"; exit 1; }
  done
done

code=0
ohne_anzeige --version > "$tmp/aus.txt" 2> "$tmp/fehler.txt" || code=$?
[ "$code" = 0 ] || { echo "--version: Exit-Code $code"; cat "$tmp/fehler.txt"; exit 1; }
[ "$(cat "$tmp/aus.txt")" = "kinemora $version" ] || { echo "--version: $(cat "$tmp/aus.txt")"; exit 1; }
for option in --foo -v -; do
  code=0
  ohne_anzeige "$option" > "$tmp/aus.txt" 2> "$tmp/fehler.txt" || code=$?
  [ "$code" = 2 ] || { echo "$option: Exit-Code $code statt 2"; cat "$tmp/fehler.txt"; exit 1; }
  head -n 1 "$tmp/fehler.txt" | grep -qxF "Unbekannte Option \"$option\"." \
    || { echo "$option: keine Meldung"; cat "$tmp/fehler.txt"; exit 1; }
  grep -q "^Aufruf: kinemora \[Datei.kmr\]" "$tmp/fehler.txt" || { echo "$option: Meldung ohne Aufruf"; exit 1; }
  grep -qF -- "./-name.kmr" "$tmp/fehler.txt" || { echo "$option: Aufruf ohne ./-name.kmr"; exit 1; }
  [ ! -s "$tmp/aus.txt" ] || { echo "$option: Ausgabe auf stdout"; cat "$tmp/aus.txt"; exit 1; }
done
echo ok
