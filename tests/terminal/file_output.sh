#!/usr/bin/env bash
# Disk File Output in a terminal: Ctrl+D, Space shows the name box and the
# lists, a name and Enter turn output on; each result is then appended to
# the file, byte for byte (the report block and CR LF); turning the box off
# stops it.
source "$(dirname "$0")/lib.bash"

copy_data
start_shell 25
start_at_list
keys C-d
wait_for "File Output"
wait_for "Output to File:"
keys Space
wait_for "Cancel"
keys Tab
type_text results.txt
keys Enter
wait_gone "File Output"
compute_florida
out="$WORK/data/results.txt"  # the dialog starts in the data directory
{ florida_job | head -c -3; printf '\r\n'; } >"$WORK/expected"
wait_file_size "$out" "$(stat -c %s "$WORK/expected")"
cmp "$WORK/expected" "$out" || fail "the file holds other bytes"
back_to_list "Middle Initial:"

# Output off: the next result is not written.
keys C-d
wait_for "Output to File:"
keys Space Escape
wait_gone "File Output"
compute_florida_waiting_for "S530-475-60-755" 15 F
keys C-x
expect_restored 0
cmp "$WORK/expected" "$out" || fail "a result was written with output off"
echo "PASS"
