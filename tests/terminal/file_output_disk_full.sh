#!/usr/bin/env bash
# Disk File Output to a file that cannot grow (a file-size limit fails the
# write as a full disk does): the "File Output Error" box, and the file is
# exactly as long as before, with no part of the result in it; the program
# goes on.
source "$(dirname "$0")/lib.bash"

copy_data
out="$WORK/data/results.txt"
head -c 2000 /dev/zero | tr '\0' 'x' >"$out"
cp "$out" "$WORK/expected"
start_shell 25
keys "ulimit -f 2" Enter  # 2048 bytes
start_at_list
keys C-d
wait_for "Output to File:"
keys Space
wait_for "Cancel"
keys Tab
type_text results.txt
keys Enter
wait_gone "File Output"
compute_florida_waiting_for "File Output Error"
wait_for "Overflow"
cmp "$WORK/expected" "$out" || fail "part of the result stayed in the file"
keys Enter
wait_gone "File Output Error"
wait_for "S530-475-60-255"
keys Enter  # computed again: the same box, the same file
wait_for "File Output Error"
keys Enter
wait_gone "File Output Error"
cmp "$WORK/expected" "$out" || fail "part of the second result stayed in the file"
back_to_list "Middle Initial:"
keys C-x
expect_restored 0
echo "PASS"
