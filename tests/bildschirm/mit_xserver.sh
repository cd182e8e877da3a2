#!/usr/bin/env bash
# Runs one test of a test program on a real X server with a window manager, as a user's desktop
# has them: Xvfb (1600 × 1000) on a display of its own, and openbox. Offscreen every window is
# painted at once; here a window is drawn only when the server asks for it, and the window
# manager places and frames it.
# Arguments: the test program, a filter of its tests, and the screen's size when it is not
# 1600x1000. Passes only when at least one test ran and every one passed.
set -euo pipefail
programm="$1"
test="$2"
groesse="${3:-1600x1000}"
tmp="$(mktemp -d)"
xvfb=""
wm=""
aufraeumen() {
  [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap aufraeumen EXIT

# The server picks a free display itself, so that tests run side by side. It does not reset when
# its last client leaves: a probe that comes and goes before the window manager connects would
# otherwise make the server refuse the window manager while it resets.
Xvfb -noreset -displayfd 3 -screen 0 "${groesse}x24" -nolisten tcp 3>"$tmp/nummer" 2>"$tmp/xvfb.log" &
xvfb=$!
for _ in $(seq 300); do
  [ -s "$tmp/nummer" ] && break
  kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb ist beendet:"; cat "$tmp/xvfb.log"; exit 1; }
  sleep 0.1
done
[ -s "$tmp/nummer" ] || { echo "Xvfb nennt keine Anzeige"; cat "$tmp/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n 1 "$tmp/nummer")"

openbox --sm-disable > "$tmp/wm.log" 2>&1 &
wm=$!
for _ in $(seq 300); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  kill -0 "$wm" 2>/dev/null || { echo "openbox ist beendet:"; cat "$tmp/wm.log"; exit 1; }
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" \
  || { echo "openbox meldet sich nicht"; cat "$tmp/wm.log"; exit 1; }

# Under the leak checker: what system libraries of the X11 platform keep is not the program's.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/fremde-lecks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
code=0
QT_QPA_PLATFORM=xcb "$programm" --gtest_filter="$test" > "$tmp/aus.txt" 2>&1 || code=$?
cat "$tmp/aus.txt"
[ "$code" = 0 ] || { echo "Exit-Code $code"; exit 1; }
grep -Eq '^\[  PASSED  \] [1-9][0-9]* tests?\.$' "$tmp/aus.txt" || { echo "Kein Test zu '$test' ist gelaufen"; exit 1; }
