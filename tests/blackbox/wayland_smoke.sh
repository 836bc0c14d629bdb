#!/usr/bin/env bash
# The program as a native Wayland client, inside a nested weston (weston's X11 backend on
# a private X server; input goes in through weston's X window, pixels come back from the
# X root): the caption it gives the compositor, a digit key before any click, a stroke,
# Escape closing a menu opened from the keyboard, a press into the canvas while a menu
# is open only closing the menu, and a digit key after the keyboard focus went from the
# canvas to the title bar.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../scripts/lib/xvfb.sh"
for tool in weston; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null ||
  { echo "FAIL: Qt's Wayland platform plugin (qt6-wayland) is not installed" >&2; exit 1; }
start_xvfb --force || exit 1
xvfb_pid="$VELL_XVFB_PID"
source "$here/lib.sh" "$1"

runtime="$WORK/runtime"
mkdir -m 700 "$runtime"
socket="vell-test-$$"
# No panel: its launcher would open a terminal over the canvas when a click strays.
printf '[core]\nidle-time=0\n[shell]\npanel-position=none\n' >"$WORK/weston.ini"
XDG_RUNTIME_DIR="$runtime" weston --config="$WORK/weston.ini" --backend=x11-backend.so \
  --width=1200 --height=900 --socket="$socket" --idle-time=0 >"$WORK/weston.log" 2>&1 &
weston_pid=$!
trap 'cleanup; kill "$weston_pid" 2>/dev/null; kill "$xvfb_pid" 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do
  [[ -S "$runtime/$socket" ]] && break
  sleep 0.1
done
[[ -S "$runtime/$socket" ]] || fail "weston did not start: $(tail -n5 "$WORK/weston.log")"
sleep 1

# The pointer rests on weston's desktop, away from where the program's window opens:
# keys then go to weston's X window, and weston gives them to the focused client.
# It first comes in from outside weston's window, so that weston sees it enter.
xdotool mousemove 1270 1010 sleep 0.3 mousemove 1190 890 sleep 0.3
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
  WAYLAND_DEBUG=client "$VELL" >"$WORK/stdout" 2>"$WORK/stderr" &
pid=$!

# The caption, as the compositor receives it.
for _ in $(seq 1 100); do
  grep -aq 'set_title("标题 - Kalmo")' "$WORK/stderr" 2>/dev/null && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended: $(grep -av '^\[' "$WORK/stderr" | tail -n5)"
  sleep 0.1
done
grep -aq 'set_title("标题 - Kalmo")' "$WORK/stderr" ||
  fail "no caption \"标题 - Kalmo\" sent to the compositor"
grep -aq 'wl_compositor' "$WORK/stderr" || fail "the program did not connect as a Wayland client"

# The canvas: the bounding box of the paper colour on the screen, once it holds still
# (the compositor may place and size the window in more than one step).
shot="$WORK/screen.png"
canvas="" previous=""
for _ in $(seq 1 40); do
  sleep 0.3
  import -window root "$shot"
  canvas="$(convert "$shot" -fill black +opaque 'rgb(230,230,217)' -fill white -opaque 'rgb(230,230,217)' \
    -bordercolor black -border 1 -trim -format '%w %h %X %Y' info: 2>/dev/null || true)"
  read -r cw ch cx cy <<<"$canvas"
  [[ -n "$cw" ]] && ((cw > 300 && ch > 200)) && [[ "$canvas" == "$previous" ]] && break
  previous="$canvas"
done
cx=$((${cx#+} - 1)) cy=$((${cy#+} - 1))  # minus the border added above

# The ink kind at canvas-relative ($1, $2) once the program has drawn it (up to 3 s for
# anything but paper to show there).
screen_ink() {
  local kind i
  for i in $(seq 1 15); do
    import -window root "$shot"
    kind="$(ink_kind $(pixel_of "$shot" $((cx + $1)) $((cy + $2))))"
    [[ "$kind" != paper ]] && break
    sleep 0.2
  done
  echo "$kind"
}
# A horizontal stroke at canvas-relative y = $1 from x = 100 to 300, in root coordinates.
stroke_at() {
  local y=$((cy + $1)) x moves=(mousemove $((cx + 100)) $((cy + $1)) sleep 0.3 mousedown 1 sleep 0.1)
  for x in $(seq $((cx + 102)) 2 $((cx + 300))); do moves+=(mousemove "$x" "$y" sleep 0.01); done
  moves+=(mouseup 1 sleep 0.5 mousemove 1190 890 sleep 0.3)
  xdotool "${moves[@]}"
}
# The top-left 240 x 240 pixels of the canvas, where the File menu opens.
corner() { import -window root -crop "240x240+$cx+$cy" +repage "$WORK/$1.png"; }
differ() { compare -metric AE "$WORK/$1.png" "$WORK/$2.png" null: 2>&1 || true; }

# A digit key before any click, once the compositor has given the window the keyboard
# focus: 1 shows red.
for _ in $(seq 1 50); do
  grep -aq 'wl_keyboard@[0-9]*\.enter(' "$WORK/stderr" && break
  sleep 0.1
done
grep -aq 'wl_keyboard@[0-9]*\.enter(' "$WORK/stderr" || fail "the compositor gave the window no keyboard focus"
sleep 0.3
xdotool key 1
sleep 0.3
((ch > 320)) || fail "the canvas is only $ch pixels high"
stroke_at 300
expect_eq "$(screen_ink 200 300)" red "ink of a stroke after key 1, before any click"

# Alt+F opens the File menu over the canvas; Escape closes it.
corner before
xdotool key alt+f sleep 0.6
corner open
xdotool key Escape sleep 0.6
corner closed
(($(differ before open) > 1000)) || fail "Alt+F showed no menu over the canvas"
expect_eq "$(differ before closed)" 0 "pixels changed after Escape closed the menu"
xdotool key Escape sleep 0.3

# A press into the canvas while the menu is open closes it and lays no ink.
xdotool key alt+f sleep 0.6
stroke_at 340
corner after
expect_eq "$(differ before after)" 0 "pixels changed after a press closed the menu"
expect_eq "$(screen_ink 200 340)" paper "canvas under a stroke made while a menu was open"

# A click into the canvas gives its subsurface the keyboard focus; a click on the title
# bar then gives it back to the main surface. The digit keys reach the canvas either
# way: 2 shows green.
xdotool mousemove $((cx + 400)) $((cy + 200)) click 1 sleep 0.3 mousemove $((cx + 400)) $((cy - 50)) click 1 \
  sleep 0.3 mousemove 1190 890 sleep 0.3 key 2 sleep 0.3
stroke_at 380
expect_eq "$(screen_ink 200 380)" green "ink of a stroke after clicks on the canvas and the title bar and key 2"

xdotool key alt+f sleep 0.6 key x
wait_exit 5
expect_eq "$status" 0 "exit status"
echo "PASS"
