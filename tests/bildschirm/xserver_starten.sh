# Sourced, not run: starts an X server of its own (Xvfb) with a window manager (openbox), as a
# user's desktop has them, and exports its DISPLAY. The caller sets `tmp` to a folder of its own
# and calls xserver_beenden when it ends (in its EXIT trap).
# The server picks a free display itself, so that tests run side by side. It does not reset when
# its last client leaves: a probe that comes and goes before the window manager connects would
# otherwise make the server refuse the window manager while it resets.
xvfb=""
wm=""
xserver_beenden() {
  [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
}
# Argument: the screen's size (WxH), 1600x1000 when not given.
xserver_starten() {
  Xvfb -noreset -displayfd 3 -screen 0 "${1:-1600x1000}x24" -nolisten tcp 3>"$tmp/nummer" 2>"$tmp/xvfb.log" &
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
  # A test can hold the window manager up for a while, as a busy machine does.
  export KINEMORA_FENSTERVERWALTER="$wm"
  for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    kill -0 "$wm" 2>/dev/null || { echo "openbox ist beendet:"; cat "$tmp/wm.log"; exit 1; }
    sleep 0.1
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" \
    || { echo "openbox meldet sich nicht"; cat "$tmp/wm.log"; exit 1; }
}
