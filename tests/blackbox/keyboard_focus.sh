#!/usr/bin/env bash
# The digit keys reach the canvas whenever the main window is active, with no click into
# the canvas in between: at start-up, after a colour chosen from the menu with the
# mouse, after a menu opened and left from the keyboard, after the About box. Alt with a
# digit changes nothing, and a press into the canvas while a menu is open only closes
# the menu. Each step sets an ink other than the one before and writes a stroke, so a
# key that went nowhere shows as the previous colour.
source "$(dirname "$0")/lib.sh" "$1"

# The pointer rests outside the window: on a server without a window manager keys would
# otherwise follow the pointer, and the program must take the focus itself.
xdotool mousemove 1200 1000
start_focus_frame

key 1
check_stroke 240 red "after key 1 at start-up"

# 颜色 -> 红色 with the mouse (red ink shows cyan), then 2 (shows green).
xdotool mousemove --window "$frame" 75 8 click 1 sleep 0.5 mousemove --window "$frame" 80 30 click 1
sleep 0.3
key 2
check_stroke 270 green "after choosing a colour from the menu and pressing 2"

key alt+f
key Escape
key Escape
key 1
check_stroke 300 red "after Alt+F, Escape, Escape and 1"

key alt+h
key Return
wait_window '^关于' >/dev/null
key Return
sleep 0.3
key 2
check_stroke 330 green "after the About box and 2"

key alt+1
check_stroke 360 green "after Alt+1 (a system key)"

# A stroke into the canvas while the File menu is open: the press closes the menu and
# lays no ink; the next stroke writes.
key alt+f
stroke_in "$frame" 100 300 390
sleep 0.5
import -window "$frame" "$WORK/after.png"
expect_eq "$(ink_kind $(pixel_of "$WORK/after.png" 200 390))" paper "canvas under a stroke made while a menu was open"
check_stroke 420 green "after the menu was closed by a press"

xdotool key alt+f sleep 0.3 key x
wait_exit 5
expect_eq "$status" 0 "exit status"
echo "PASS"
