#!/usr/bin/env bash
# The workbench from the command line as a user types it, with no display at all: --help, -h and
# --version print to the standard output and end at once with exit code 0. A window would need a
# display, so the program would end with an error instead.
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
echo ok
