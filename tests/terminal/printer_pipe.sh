#!/usr/bin/env bash
# The printer echo to a command target: each job goes to the command's
# standard input, whole and byte for byte, one command per job.
source "$(dirname "$0")/lib.bash"

copy_data
start_shell 25
out="$WORK/piped.txt"
start_at_list --printer "'|cat >> $out; echo job >> $WORK/jobs'"
toggle_printer
compute_florida
keys C-p
florida_job >"$WORK/expected"
florida_job >>"$WORK/expected"
wait_file_size "$out" "$(stat -c %s "$WORK/expected")"
keys C-x
expect_restored 0
cmp "$WORK/expected" "$out" || fail "the command received other bytes"
[ "$(wc -l <"$WORK/jobs")" -eq 2 ] || fail "expected two print commands, got $(wc -l <"$WORK/jobs")"
echo "PASS"
