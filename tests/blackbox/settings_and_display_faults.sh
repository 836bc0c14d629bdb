#!/usr/bin/env bash
# Bad luck from outside: a settings file that is not a file, and the display server
# going away under the running program.
source "$(dirname "$0")/lib.sh" "$1"

settings_dir="$(dirname "$INI")"
mkdir -p "$settings_dir"
# The private display servers of this test go with it, also when it fails.
servers=()
trap 'kill "${servers[@]}" 2>/dev/null || true; cleanup' EXIT

# Anything but a regular file where the settings belong is left as it is: start-up
# reaches the window (a FIFO opened for reading would block it), the program says once
# why on standard error, and Exit writes nothing over it.
check_left_alone() {
  local what="$1" test_op="$2"
  start_vell
  local win
  win="$(wait_window ' - Kalmo$')"
  keys_to "$win" alt+f x
  wait_exit 10
  expect_eq "$status" 0 "exit status with $what as the settings file"
  test "$test_op" "$INI" || fail "$what as the settings file was replaced"
  [[ "$(grep -c 'Vell.ini' "$WORK/stderr")" == 1 ]] ||
    fail "standard error with $what as the settings file: $(cat "$WORK/stderr")"
}

mkfifo "$INI"
check_left_alone "a FIFO" -p
rm -f "$INI"

if [[ "$(id -u)" == 0 ]]; then
  # A symbolic link to a device node (a private copy of /dev/null's kind): as root a
  # blind save would put a regular file in the node's place.
  mknod "$WORK/node" c 1 3
  ln -s "$WORK/node" "$INI"
  check_left_alone "a link to a device node" -L
  [[ -c "$WORK/node" ]] || fail "the device node behind the settings link was replaced"
  rm -f "$INI"
else
  echo "note: not root, the device-node case is left out"
fi

# The display server dies under the running program: it ends without a crash, with a
# failure status, and the recent-file list of the session is in the settings file.
exec 3>"$WORK/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
servers+=("$xvfb_pid")
exec 3>&-
for _ in $(seq 1 50); do [[ -s "$WORK/display" ]] && break; sleep 0.1; done
[[ -s "$WORK/display" ]] || fail "a private X server for this test did not start"
own_display=":$(head -n1 "$WORK/display")"
opened="$WORK/files/opened.txt"
: >"$opened"
outer_display="$DISPLAY"
export DISPLAY="$own_display"
start_vell "$opened"
wait_window ' - Kalmo$' >/dev/null
rm -f "$INI"  # what the program writes from here on is its exit processing's
kill -KILL "$xvfb_pid"
wait_exit 10
export DISPLAY="$outer_display"
(( status != 0 && status < 128 )) ||
  fail "losing the display ended the program with status $status (a signal above 128)"
expect_eq "$(ini_value 'Recent%20File%20List' File1)" "$opened" "File1 after the display died"

# The same for a Wayland compositor (weston, nested in a private X server) going away.
# Qt's Wayland plugin ends the process with _exit, so the list must already be written.
wayland_plugin="$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' 2>/dev/null | head -n1)"
if command -v weston >/dev/null && [[ -n "$wayland_plugin" ]]; then
  exec 3>"$WORK/display2"
  Xvfb -displayfd 3 -screen 0 1000x800x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  servers+=("$xvfb_pid")
  exec 3>&-
  for _ in $(seq 1 50); do [[ -s "$WORK/display2" ]] && break; sleep 0.1; done
  runtime="$WORK/runtime"
  mkdir -m 700 "$runtime"
  DISPLAY=":$(head -n1 "$WORK/display2")" XDG_RUNTIME_DIR="$runtime" weston \
    --backend=x11-backend.so --width=900 --height=700 --socket=wl-vell --idle-time=0 \
    >"$WORK/weston.log" 2>&1 &
  weston_pid=$!
  servers+=("$weston_pid")
  for _ in $(seq 1 100); do [[ -S "$runtime/wl-vell" ]] && break; sleep 0.1; done
  [[ -S "$runtime/wl-vell" ]] || fail "weston did not start: $(cat "$WORK/weston.log")"
  rm -f "$INI"
  on_wayland="$WORK/files/on-wayland.txt"
  : >"$on_wayland"
  env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wl-vell QT_QPA_PLATFORM=wayland \
    "$VELL" "$on_wayland" >"$WORK/stdout" 2>"$WORK/stderr" &
  pid=$!
  for _ in $(seq 1 100); do [[ -s "$INI" ]] && break; sleep 0.1; done
  sleep 1
  kill -KILL "$weston_pid"
  wait_exit 10
  kill "$xvfb_pid" 2>/dev/null || true
  (( status != 0 && status < 128 )) ||
    fail "losing the compositor ended the program with status $status"
  expect_eq "$(ini_value 'Recent%20File%20List' File1)" "$on_wayland" "File1 after weston died"
else
  echo "note: weston or Qt's Wayland plugin is missing, the compositor case is left out"
fi
echo "PASS"
