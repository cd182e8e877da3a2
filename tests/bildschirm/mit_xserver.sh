#!/usr/bin/env bash
# Runs one test of a test program on a real X server with a window manager, as a user's desktop
# has them: Xvfb (1600 × 1000) on a display of its own, and openbox. Offscreen every window is
# painted at once; here a window is drawn only when the server asks for it, and the window
# manager places and frames it.
# Arguments: the test program, a filter of its tests, and optionally the screen's size (WxH) in
# place of 1600x1000. Passes only when at least one test ran and every one passed.
set -euo pipefail
programm="$1"
test="$2"
groesse="${3:-1600x1000}"
tmp="$(mktemp -d)"
# shellcheck source=xserver_starten.sh
. "$(dirname "$0")/xserver_starten.sh"
aufraeumen() {
  xserver_beenden
  rm -rf "$tmp"
}
trap aufraeumen EXIT
xserver_starten "$groesse"

# Under the leak checker: what system libraries of the X11 platform keep is not the program's.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/fremde-lecks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
code=0
QT_QPA_PLATFORM=xcb "$programm" --gtest_filter="$test" > "$tmp/aus.txt" 2>&1 || code=$?
cat "$tmp/aus.txt"
[ "$code" = 0 ] || { echo "Exit-Code $code"; exit 1; }
grep -Eq '^\[  PASSED  \] [1-9][0-9]* tests?\.$' "$tmp/aus.txt" || { echo "Kein Test zu '$test' ist gelaufen"; exit 1; }
