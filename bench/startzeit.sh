#!/usr/bin/env bash
# The workbench's start to its painted main window ("Kinemora - <unbenannt>"), for two builds
# side by side on an X server of its own (Xvfb 1600 × 1000) with a window manager (openbox): the
# two series are interleaved, A and B in turn, the order swapped every round. Prints every time
# and, per series, median, minimum and maximum in seconds.
# Arguments: kinemora_startzeit (built in bench/), workbench A, workbench B, rounds (10).
set -euo pipefail
messer="$(realpath "$1")"
a="$(realpath "$2")"
b="$(realpath "$3")"
runden="${4:-10}"
tmp="$(mktemp -d)"
# shellcheck source=../tests/bildschirm/xserver_starten.sh
. "$(dirname "$0")/../tests/bildschirm/xserver_starten.sh"
aufraeumen() {
  xserver_beenden
  rm -rf "$tmp"
}
trap aufraeumen EXIT
xserver_starten
export QT_QPA_PLATFORM=xcb HOME="$tmp/heim" TMPDIR="$tmp/temp" XDG_RUNTIME_DIR="$tmp/laufzeit"
mkdir -p "$HOME" "$TMPDIR"
mkdir -m 700 "$XDG_RUNTIME_DIR"
messen() { (cd "$tmp" && "$messer" "Kinemora - <unbenannt>" "$1"); rm -rf "${TMPDIR:?}"/*; }
# One start of each before counting: the files are read from the disk once.
messen "$a" > /dev/null
messen "$b" > /dev/null
: > "$tmp/a"
: > "$tmp/b"
for i in $(seq "$runden"); do
  if [ $((i % 2)) = 1 ]; then
    messen "$a" >> "$tmp/a"
    messen "$b" >> "$tmp/b"
  else
    messen "$b" >> "$tmp/b"
    messen "$a" >> "$tmp/a"
  fi
done
zusammenfassen() {
  sort -n "$2" | awk -v name="$1" '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%s: Median %.3f s, Minimum %.3f s, Maximum %.3f s (%d Starts)\n", name, m, v[1], v[NR], NR }'
}
echo "A: $a: $(tr '\n' ' ' < "$tmp/a")"
echo "B: $b: $(tr '\n' ' ' < "$tmp/b")"
zusammenfassen A "$tmp/a"
zusammenfassen B "$tmp/b"
