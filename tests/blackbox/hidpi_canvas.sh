#!/usr/bin/env bash
# The canvas is measured in device-independent pixels: at scale 2 a stroke written at
# the same speed (in device-independent pixels) is twice as wide on screen, and the
# notice's lines lie 60 device pixels apart; at scale 1.5 the ink lies under the
# pointer, whatever the pointer's position.
source "$(dirname "$0")/lib.sh" "$1"

# Starts the program at Qt scale factor $1, sized $2 x $3 device pixels.
start_scaled() {
  QT_SCALE_FACTOR="$1" start_vell
  frame="$(wait_window ' - Kalmo$')"
  xdotool windowsize "$frame" "$2" "$3"
  sleep 0.8
}
quit() {
  xdotool key alt+f sleep 0.3 key x
  wait_exit 5
  expect_eq "$status" 0 "exit status"
}

# Darkness (paper minus the pixel, summed over the channels) of column $2 from row $3
# to $4 of image $1, one "row darkness" per line.
column_darkness() {
  convert "$1" -crop "1x$(($4 - $3 + 1))+$2+$3" +repage -depth 8 txt:- |
    sed -n 's/^0,\([0-9]*\): (\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p' |
    awk -v top="$3" '{ d = 677 - $2 - $3 - $4; print top + $1, (d > 0 ? d : 0) }'
}
# The same for row $3 from column $2 to $4: "column darkness" per line.
row_darkness() {
  convert "$1" -crop "$(($4 - $2 + 1))x1+$2+$3" +repage -depth 8 txt:- |
    sed -n 's/^\([0-9]*\),0: (\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p' |
    awk -v left="$2" '{ d = 677 - $2 - $3 - $4; print left + $1, (d > 0 ? d : 0) }'
}

# The width of a horizontal stroke below the notice: the rows of column x = 200 that
# carry ink.
stroke_width() {  # scale, device pixels per move
  start_scaled "$1" 640 600
  stroke_in "$frame" 100 300 500 "$2"
  sleep 0.5
  import -window "$frame" "$WORK/width.png"
  quit
  column_darkness "$WORK/width.png" 200 450 560 | awk '$2 > 90 { n++ } END { print n + 0 }'
}
# Two device pixels per move at scale 1, four at scale 2: the same speed in
# device-independent pixels, so the same brush, twice as many device pixels wide.
width1="$(stroke_width 1 2)"
width2="$(stroke_width 2 4)"
((width1 >= 4)) || fail "a stroke at scale 1 is $width1 pixels wide"
((width2 * 10 >= width1 * 17 && width2 * 10 <= width1 * 23)) ||
  fail "a stroke is $width1 pixels wide at scale 1 and $width2 at scale 2, not twice as wide"

# The notice at scale 2: going down column x = 2, the first white row is the top of the
# first line's cell (the canvas's top edge); the next lines' cells begin where paper
# turns white, 60 device pixels (30 device-independent pixels) apart.
start_scaled 2 640 480
import -window "$frame" "$WORK/notice.png"
quit
tops="$(convert "$WORK/notice.png" -crop 1x480+2+0 +repage -depth 8 txt:- |
  sed -n 's/^0,\([0-9]*\): (\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p' |
  awk '{ white = ($2 == 255 && $3 == 255 && $4 == 255); paper = ($2 == 230 && $4 == 217) }
       white && !seen { print $1; seen = 1 } white && wasPaper { print $1 } { wasPaper = paper }' |
  head -n4 | tr '\n' ' ')"
read -r top1 top2 top3 top4 <<<"$tops"
[[ -n "$top4" ]] || fail "fewer than four notice cells at scale 2 (tops: $tops)"
expect_eq "$((top2 - top1)) $((top3 - top1)) $((top4 - top1))" "60 120 180" \
  "notice lines below the first at scale 2 (tops: $tops)"

# Ink position at scale 1.5: vertical strokes at device x = 300, 361 and 422 (one for
# each position of a device pixel within three device-independent pixels). The ink's
# centre must lie within 0.75 device pixels of the pointer's position (half a
# device-independent pixel is the most that rounding a client point may cost). The frame is 661
# pixels wide so the canvas spans an even number of device-independent pixels and is
# not stretched by the halving of an odd width.
start_scaled 1.5 661 600
for x in 300 361 422; do
  xdotool mousemove --window "$frame" "$x" 380 sleep 0.3 mousedown 1 sleep 0.1
  moves=()
  for y in $(seq 382 2 560); do moves+=(mousemove --window "$frame" "$x" "$y" sleep 0.01); done
  xdotool "${moves[@]}" mouseup 1 sleep 0.3
done
sleep 0.5
import -window "$frame" "$WORK/position.png"
quit
for x in 300 361 422; do
  # The ink's centre along row y = 470 (below the notice), as a pixel index: a dot centred on the pointer
  # at device x covers pixels x - 1 and x equally, so its centre is x - 0.5.
  centre="$(row_darkness "$WORK/position.png" $((x - 20)) 470 $((x + 20)) |
    awk '{ sum += $2; moment += $1 * $2 } END { if (sum > 0) printf "%.2f", moment / sum }')"
  [[ -n "$centre" ]] || fail "no ink at x = $x at scale 1.5"
  awk -v c="$centre" -v x="$x" 'BEGIN { d = c - (x - 0.5); exit !(d <= 0.75 && d >= -0.75) }' ||
    fail "at scale 1.5 the ink of a stroke at x = $x is centred at $centre, not at $((x - 1)).5"
done
echo "PASS"
