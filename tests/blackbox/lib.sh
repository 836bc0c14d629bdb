# Sourced by the black-box tests: run the real program on the current DISPLAY with a
# settings folder of its own, find its windows, wait for it to end, and fail clearly.
#   source lib.sh <vell executable>
set -euo pipefail
VELL="$1"
[[ -x "$VELL" ]] || { echo "FAIL: no program at $VELL" >&2; exit 1; }
[[ -n "${DISPLAY:-}" ]] || { echo "FAIL: no DISPLAY (run under Xvfb)" >&2; exit 1; }

WORK="$(mktemp -d)"
export XDG_CONFIG_HOME="$WORK/config"
INI="$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Vell.ini"
mkdir -p "$XDG_CONFIG_HOME" "$WORK/files"
pid=""
cleanup() {
  [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts the program with the given arguments; its process id is in $pid.
start_vell() {
  "$VELL" "$@" >"$WORK/stdout" 2>"$WORK/stderr" &
  pid=$!
}

# Prints the id of the first visible window of the program whose caption matches the
# regular expression $1, waiting up to $2 seconds (default 10); fails when none comes.
wait_window() {
  local pattern="$1" seconds="${2:-10}" win="" i
  for i in $(seq 1 $((seconds * 10))); do
    win="$(xdotool search --all --onlyvisible --pid "$pid" --name "$pattern" 2>/dev/null | head -n1 || true)"
    [[ -n "$win" ]] && { echo "$win"; return 0; }
    kill -0 "$pid" 2>/dev/null || fail "the program ended before a window \"$pattern\" appeared"
    sleep 0.1
  done
  fail "no window \"$pattern\" within $seconds s"
}

# Whether window $1 is a dialog (a message box or file dialog), as the window system
# sees it: the frame and a box may carry the same caption.
is_dialog() {
  xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_DIALOG'
}

# Prints the id of a visible dialog of the program whose caption matches $1, or nothing.
find_dialog() {
  local w
  for w in $(xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null); do
    is_dialog "$w" && { echo "$w"; return 0; }
  done
  return 0
}

# Prints the id of the program's visible dialog whose caption matches $1, waiting up to
# $2 seconds (default 10); fails when none comes.
wait_dialog() {
  local pattern="$1" seconds="${2:-10}" win="" i
  for i in $(seq 1 $((seconds * 10))); do
    win="$(find_dialog "$pattern")"
    [[ -n "$win" ]] && { echo "$win"; return 0; }
    kill -0 "$pid" 2>/dev/null || fail "the program ended before a dialog \"$pattern\" appeared"
    sleep 0.1
  done
  fail "no dialog \"$pattern\" within $seconds s"
}

# Prints the ids of the program's visible windows that are not dialogs.
other_windows() {
  local w
  for w in $(xdotool search --all --onlyvisible --pid "$pid" --name '' 2>/dev/null); do
    is_dialog "$w" || echo "$w"
  done
}

# Prints the id of the canvas: the largest visible window of the program inside the
# frame $1, other than the frame itself.
canvas_of() {
  local frame="$1" w best=0 canvas="" WIDTH HEIGHT X Y SCREEN WINDOW
  for w in $(xdotool search --all --onlyvisible --pid "$pid" --name '' 2>/dev/null); do
    [[ "$w" == "$frame" ]] && continue
    eval "$(xdotool getwindowgeometry --shell "$w")"
    if ((WIDTH * HEIGHT > best)); then best=$((WIDTH * HEIGHT)) canvas="$w"; fi
  done
  echo "$canvas"
}

# Waits up to $1 seconds for the program to end and puts its exit status in $status.
wait_exit() {
  local seconds="$1" i
  for i in $(seq 1 $((seconds * 10))); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the program still runs after $seconds s"
  status=0
  wait "$pid" || status=$?
  pid=""
}

# Gives the window the keyboard focus (there is no window manager to do it) and types
# the xdotool key names given.
keys_to() {
  local win="$1"
  shift
  xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
  sleep 0.2
  local key
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.2
  done
}

expect_eq() {
  [[ "$1" == "$2" ]] || fail "$3: expected \"$2\", got \"$1\""
}

# The value of key $2 in group $1 of the settings file, empty when there is none.
ini_value() {
  [[ -f "$INI" ]] || return 0
  awk -v group="[$1]" -v key="$2" '
    /^\[/ { inside = ($0 == group) }
    inside && index($0, key "=") == 1 { print substr($0, length(key) + 2) }
  ' "$INI"
}

# --- Ink on the canvas, read back from screenshots -------------------------------------

# "r g b" of pixel ($2, $3) of the image $1.
pixel_of() {
  convert "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- |
    sed -n 's/^0,0: (\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

# Names the colour "r g b" as it shows on paper: red, green or cyan ink, paper, or other.
ink_kind() {
  local r="$1" g="$2" b="$3"
  if ((r > 150 && g < 100 && b < 100)); then echo red
  elif ((r < 100 && g > 150 && b < 100)); then echo green
  elif ((r < 100 && g > 150 && b > 150)); then echo cyan
  elif ((r >= 228 && r <= 232 && g >= 228 && g <= 232 && b >= 215 && b <= 219)); then echo paper
  else echo "other($r,$g,$b)"
  fi
}

# A slow horizontal stroke with real pointer input in window $1 (coordinates relative to
# it, in device pixels) from x = $2 to $3 at y = $4, $5 pixels per move (default 2).
# The pointer rests at the start before the press, and after the release until the
# tail has tapered, so that no later move lays ink.
stroke_in() {
  local win="$1" from="$2" to="$3" y="$4" step="${5:-2}" x
  local moves=(mousemove --window "$win" "$from" "$y" sleep 0.3 mousedown 1 sleep 0.1)
  for x in $(seq $((from + step)) "$step" "$to"); do
    moves+=(mousemove --window "$win" "$x" "$y" sleep 0.01)
  done
  moves+=(mouseup 1 sleep 0.3)
  xdotool "${moves[@]}"
}

# The ink kind at ($2, $3) of window $1 once the program has drawn it (up to 3 s for
# anything but paper to show there).
ink_at() {
  local win="$1" x="$2" y="$3" shot="$WORK/ink.png" kind i
  for i in $(seq 1 15); do
    sleep 0.2
    import -window "$win" "$shot"
    kind="$(ink_kind $(pixel_of "$shot" "$x" "$y"))"
    [[ "$kind" != paper ]] && break
  done
  echo "$kind"
}

# The focus tests' frame: the program started, its frame at 640 x 480 in $frame.
start_focus_frame() {
  start_vell
  frame="$(wait_window ' - Kalmo$')"
  xdotool windowsize "$frame" 640 480
  sleep 0.5
}

# A key pressed, with time for the program to act on it.
key() {
  xdotool key "$1"
  sleep 0.3
}

# A stroke across $frame at y = $1 whose ink must be of kind $2 ($3 says what came
# before it, for the failure message).
check_stroke() {
  stroke_in "$frame" 100 300 "$1"
  expect_eq "$(ink_at "$frame" 200 "$1")" "$2" "ink of a stroke $3"
}
