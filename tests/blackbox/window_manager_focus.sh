#!/usr/bin/env bash
# Under a window manager (openbox, on a private X server) the digit keys reach the
# canvas after a click on the title bar, after switching to another window and back,
# and after the About box, with no click into the canvas in between. Each step sets an
# ink other than the one before, so a key that went nowhere shows as the previous colour.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../scripts/lib/xvfb.sh"
start_xvfb --force || exit 1
xvfb_pid="$VELL_XVFB_PID"
command -v openbox >/dev/null || { echo "FAIL: openbox is not installed" >&2; exit 1; }
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
source "$here/lib.sh" "$1"
trap 'cleanup; kill "$wm_pid" "$xvfb_pid" 2>/dev/null || true' EXIT
sleep 0.5

start_focus_frame

key 1
check_stroke 240 red "after key 1 at start-up"

# The title bar lies above the client area.
xdotool mousemove --window "$frame" 300 -10 click 1
sleep 0.3
key 2
check_stroke 270 green "after a click on the title bar and 2"

xmessage -name other "another window" 2>/dev/null &
other_pid=$!
other=""
for _ in $(seq 1 50); do
  other="$(xdotool search --onlyvisible --classname "^other$" 2>/dev/null | head -n1 || true)"
  [[ -n "$other" ]] && break
  sleep 0.1
done
[[ -n "$other" ]] || fail "no second window to switch to"
xdotool windowactivate --sync "$other"
key 1  # typed into the other window
xdotool windowactivate --sync "$frame"
sleep 0.3
key 1
check_stroke 300 red "after switching away and back and 1"
kill "$other_pid" 2>/dev/null || true

key alt+h
key Return
wait_window '^关于' >/dev/null
key Return
sleep 0.3
key 2
check_stroke 330 green "after the About box and 2"

xdotool key alt+f sleep 0.3 key x
wait_exit 5
expect_eq "$status" 0 "exit status"
echo "PASS"
