#!/usr/bin/env bash
# Command-line forms of the real program that end it at start-up, and the settings
# being written when the session ends the program from outside.
source "$(dirname "$0")/lib.sh" "$1"

seed="$WORK/files/seed.txt"
: >"$seed"
seed_settings() {
  mkdir -p "$(dirname "$INI")"
  printf '[Recent%%20File%%20List]\nFile1=%s\n' "$seed" >"$INI"
}

# A missing file: the framework's error box (captioned "Vell", as the frame is at first),
# then the program ends with a failure status and no main window ever shown.
seed_settings
start_vell "$WORK/files/missing.txt"
box="$(wait_dialog '^Vell$')"
[[ -z "$(other_windows)" ]] || fail "a window besides the box is shown for a missing file"
keys_to "$box" Return
wait_exit 5
[[ "$status" != 0 ]] || fail "a missing file on the command line ended with status 0"
expect_eq "$(ini_value 'Recent%20File%20List' File1)" "$seed" "File1 after a failed start"

# Register: ends at once with status 0 and leaves the settings byte for byte, and no
# window of it is ever mapped, not even for an instant before it ends. Looking for a
# visible window from time to time would miss one that is shown and gone between two
# looks; the X server's own events for the root window's children miss nothing. A
# property written on the root window marks where the program's run begins and ends
# in that record: events arrive in order, so once the end mark is read, every map
# request of the program has been read before it.
root_events="$WORK/root-events"
xev -root -event substructure -event property >"$root_events" 2>&1 &
xev_pid=$!
trap 'kill "$xev_pid" 2>/dev/null || true; cleanup' EXIT
# Writes mark $1 on the root window until it shows in the record (the first time, xev
# may not be listening yet), up to 10 s.
mark_root_events() {
  local i
  for i in $(seq 1 100); do
    xprop -root -f _VELL_TEST_MARK 8s -set _VELL_TEST_MARK "$1"
    sleep 0.1
    (($(grep -c '(_VELL_TEST_MARK)' "$root_events" || true) > $2)) && return 0
  done
  fail "the root window's events cannot be read (xev)"
}
# The number of windows mapped since the first mark.
mapped_since_mark() { sed -n '/(_VELL_TEST_MARK)/,$p' "$root_events" | grep -c '^MapNotify' || true; }
mark_root_events begin 0
marks="$(grep -c '(_VELL_TEST_MARK)' "$root_events")"
seed_settings
before="$(cat "$INI")"
start_vell -Register
# Until it ends; a window shown while it still runs (a box waiting for an answer) is
# reported at once.
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  (($(mapped_since_mark) == 0)) || fail "-Register showed a window while it runs"
  sleep 0.1
done
wait_exit 5
mark_root_events end "$marks"
kill "$xev_pid" 2>/dev/null || true
wait "$xev_pid" 2>/dev/null || true
trap cleanup EXIT
mapped="$(mapped_since_mark)"
((mapped == 0)) || fail "-Register showed a window ($mapped mapped)"
expect_eq "$status" 0 "exit status of -Register"
expect_eq "$(cat "$INI")" "$before" "settings after -Register"

# Unregister: the confirmation box, then the settings and their folder are gone.
seed_settings
start_vell -Unregister
box="$(wait_dialog '^Vell$')"
keys_to "$box" Return
wait_exit 5
expect_eq "$status" 0 "exit status of -Unregister"
[[ ! -e "$(dirname "$INI")" ]] || fail "-Unregister left $(ls -A "$(dirname "$INI")")"

# With Embedding as well it ends without any box.
seed_settings
start_vell -Unregister -Embedding
wait_exit 5
expect_eq "$status" 0 "exit status of -Unregister -Embedding"
[[ ! -e "$INI" ]] || fail "-Unregister -Embedding left the settings"

# Print: no printing, no window; the file is listed and the program ends by itself.
printed="$WORK/files/printed.txt"
: >"$printed"
start_vell -p "$printed"
wait_exit 5
expect_eq "$status" 0 "exit status of -p"
expect_eq "$(ini_value 'Recent%20File%20List' File1)" "$printed" "File1 after -p"

# The session ending (a terminating signal) writes the settings as Exit does.
opened="$WORK/files/opened.txt"
: >"$opened"
start_vell "$opened"
wait_window ' - Kalmo$' >/dev/null
kill -TERM "$pid"
wait_exit 5
expect_eq "$(ini_value 'Recent%20File%20List' File1)" "$opened" "File1 after SIGTERM"
expect_eq "$(ini_value 'Recent%20File%20List' File2)" "$printed" "File2 after SIGTERM"
echo "PASS"
