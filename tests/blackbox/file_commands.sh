#!/usr/bin/env bash
# The real program opens the file named on its command line, shows it in the caption,
# saves a new document through Ctrl+S and the real Save As dialog, ends through the
# File menu's mnemonics (Alt+F, then X) and writes the settings.
source "$(dirname "$0")/lib.sh" "$1"

# A first start: a new document, and after Exit no recent-file list in the settings.
start_vell
win="$(wait_window ' - Kalmo$')"
expect_eq "$(xdotool getwindowname "$win")" "标题 - Kalmo" "caption of a new document"
keys_to "$win" alt+f x
wait_exit 5
expect_eq "$status" 0 "exit status after Exit"
if [[ -f "$INI" ]] && grep -q '^\[Recent' "$INI"; then
  fail "a first start left a recent-file list: $(cat "$INI")"
fi

# Ctrl+S on a new document asks where to save it (the Save As dialog), and the file
# named there is written and becomes the document.
start_vell
win="$(wait_window ' - Kalmo$')"
keys_to "$win" ctrl+s
dialog="$(wait_dialog '^另存为$')"
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool key ctrl+a
xdotool type --delay 20 "$WORK/files/saved.txt"
xdotool key Return
for _ in $(seq 1 50); do
  [[ "$(xdotool getwindowname "$win")" == "saved.txt - Kalmo" ]] && break
  sleep 0.1
done
expect_eq "$(xdotool getwindowname "$win")" "saved.txt - Kalmo" "caption after Ctrl+S"
[[ -f "$WORK/files/saved.txt" ]] || fail "Ctrl+S wrote no file"
keys_to "$win" alt+f x
wait_exit 5
expect_eq "$status" 0 "exit status after Save As and Exit"
expect_eq "$(ini_value 'Recent%20File%20List' File1)" "$WORK/files/saved.txt" "File1 after Save As"

# A start with a file: the caption names it, Exit keeps the file and lists it.
note="$WORK/files/note.txt"
printf 'keep me\n' >"$note"
start_vell "$note"
win="$(wait_window ' - Kalmo$')"
expect_eq "$(xdotool getwindowname "$win")" "note.txt - Kalmo" "caption of an opened file"
keys_to "$win" alt+f x
wait_exit 5
expect_eq "$status" 0 "exit status after Exit"
expect_eq "$(ini_value 'Recent%20File%20List' File1)" "$note" "File1 after exit"
expect_eq "$(ini_value 'Recent%20File%20List' File2)" "$WORK/files/saved.txt" "File2 after exit"
expect_eq "$(cat "$note")" "keep me" "content of the opened file"

# The list survives a restart and grows at the top: a second file before the first.
other="$WORK/files/other.txt"
: >"$other"
start_vell "$other"
win="$(wait_window ' - Kalmo$')"
# Ctrl+S on an opened file (the document has nothing to write) leaves it as it is and
# asks nothing.
printf 'other content' >"$other"
keys_to "$win" ctrl+s
sleep 0.5
[[ -z "$(find_dialog '^另存为$')" ]] || fail "Ctrl+S on an opened file asked for a name"
keys_to "$win" alt+f x
wait_exit 5
expect_eq "$status" 0 "exit status after Save and Exit"
expect_eq "$(cat "$other")" "other content" "file after Save"
expect_eq "$(ini_value 'Recent%20File%20List' File1)" "$other" "File1 after the second start"
expect_eq "$(ini_value 'Recent%20File%20List' File2)" "$note" "File2 after the second start"
expect_eq "$(ini_value 'Recent%20File%20List' File3)" "$WORK/files/saved.txt" "File3 after the second start"
echo "PASS"
