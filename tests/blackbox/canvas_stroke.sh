#!/usr/bin/env bash
# Strokes written with real pointer and keyboard input on the real program: ink under
# the path, paper (230,230,217) elsewhere, the notice's white cells and its text at the
# top-left of the canvas, and the caption of a new document. The ink keys act as on a
# real keyboard: Shift+1 gives the ink of 1, keypad 1 changes nothing.
source "$(dirname "$0")/lib.sh" "$1"

start_vell
frame="$(wait_window ' - Kalmo$')"
expect_eq "$(xdotool getwindowname "$frame")" "标题 - Kalmo" "caption"
xdotool windowsize "$frame" 640 480

# The canvas is the program's other visible window, inside the frame below the menu bar.
# Wait until it has taken the frame's new size.
canvas=""
for _ in $(seq 1 50); do
  canvas="$(canvas_of "$frame")"
  if [[ -n "$canvas" ]]; then
    eval "$(xdotool getwindowgeometry --shell "$canvas")"
    ((WIDTH == 640 && HEIGHT >= 400 && HEIGHT < 480)) && break
  fi
  sleep 0.1
done
[[ -n "$canvas" ]] || fail "no canvas window inside the frame"
((WIDTH == 640 && HEIGHT >= 400 && HEIGHT < 480)) ||
  fail "canvas is ${WIDTH}x${HEIGHT}, not the client area of a 640x480 frame"

shot="${VELL_BLACKBOX_SHOT:-$WORK/canvas.png}"
# Sets r, g, b to the shot's pixel (x, y); fails when the pixel cannot be read.
read_pixel() {
  local text
  text="$(convert "$shot" -crop "1x1+$1+$2" +repage -depth 8 txt:- |
    sed -n 's/^0,0: (\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p')" ||
    fail "cannot read pixel ($1, $2) of $shot"
  [[ "$text" =~ ^[0-9]+\ [0-9]+\ [0-9]+$ ]] || fail "cannot read pixel ($1, $2) of $shot"
  read -r r g b <<<"$text"
}
is_ink() { ((r + g + b < 677 - 90)); }

# A slow horizontal stroke (2 pixels per move thickens the brush) along y = $1.
# The pointer rests at the start before the press, so the program has seen it there and
# the stroke does not begin with a jump from wherever the pointer was. The program takes
# the queued moves at its own pace: shoot until the stroke's end (x = 440) shows.
stroke() {
  local y="$1" x moves=()
  xdotool mousemove --window "$canvas" 150 "$y" sleep 0.3 mousedown 1 sleep 0.1
  # A short pause after each move keeps the program from coalescing moves into one
  # jump: the brush lays a jump's run back from the previous point, leaving a gap.
  for x in $(seq 152 2 450); do moves+=(mousemove --window "$canvas" "$x" "$y" sleep 0.01); done
  moves+=(mouseup 1)
  xdotool "${moves[@]}"
  for _ in $(seq 1 25); do
    sleep 0.2
    import -window "$canvas" "$shot" || fail "cannot take a screenshot of the canvas"
    read_pixel 440 "$y"
    is_ink && break
  done
  sleep 0.2
  import -window "$canvas" "$shot" || fail "cannot take a screenshot of the canvas"
}

# The starting ink, light grey.
xdotool windowfocus --sync "$frame" 2>/dev/null || true
stroke 300
for x in 220 260 300 350 400; do
  read_pixel "$x" 300
  is_ink || fail "no ink under the stroke at ($x, 300): ($r,$g,$b)"
done
for point in "600 420" "50 420" "600 30" "600 250"; do
  read_pixel $point
  ((r >= 229 && r <= 231 && g >= 229 && g <= 231 && b >= 216 && b <= 218)) ||
    fail "not paper at ($point): ($r,$g,$b)"
done
# The notice: a white cell at the left of each of its seven lines, text in the six
# with words (dark pixels in the cell of the line at y = 30).
for y in 0 30 60 90 120 150 180; do
  read_pixel 0 $((y + 1))
  expect_eq "$r $g $b" "255 255 255" "the notice cell at y = $y"
done
dark="$(convert "$shot" -crop 300x12+0+30 +repage -colorspace Gray -threshold 25% -negate \
  -format '%[fx:round(mean*w*h)]' info:)"
[[ "$dark" =~ ^[0-9]+$ ]] && ((dark > 20)) || fail "no text in the notice's second line ($dark dark pixels)"

# Keys typed after writing go to the canvas, as the user's would. Key 3 stores ink
# (1, 1, 0), which shows blue; keypad 1 (with Num Lock on) is no ink key, so the next
# stroke is still blue, where the ink of 1 would show red.
type_keys() {
  local key
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.2
  done
}
type_keys 3 Num_Lock KP_1 Num_Lock
stroke 340
read_pixel 300 340
((r < 60 && g < 60 && b > 150)) || fail "not the ink of 3 after 3 and keypad 1: ($r,$g,$b)"

# Shift+1 ("!") is the key of 1: ink (0, 1, 1), which shows red on the paper.
type_keys shift+1
stroke 380
read_pixel 300 380
((r > 150 && g < 60 && b < 60)) || fail "Shift+1 did not give the ink of 1: ($r,$g,$b)"

keys_to "$frame" alt+f x
wait_exit 5
expect_eq "$status" 0 "exit status"
echo "PASS"
