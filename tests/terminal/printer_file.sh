#!/usr/bin/env bash
# The printer echo to a file target, byte for byte: with Printer ticked every
# result and information text is one job (text, CR LF, form feed); RapidPrint
# prints the form or the text whether or not the echo is on.
source "$(dirname "$0")/lib.bash"

copy_data
start_shell 25
lpt="$WORK/lpt1.txt"
start_at_list --printer "$lpt"
compute_florida
keys C-p  # RapidPrint with the echo off
florida_job >"$WORK/expected"
wait_file_size "$lpt" "$(stat -c %s "$WORK/expected")"
cmp "$WORK/expected" "$lpt" || fail "RapidPrint did not print the report block"
back_to_list "Middle Initial:"

toggle_printer
compute_florida
keys C-p
florida_job >>"$WORK/expected"
florida_job >>"$WORK/expected"
wait_file_size "$lpt" "$(stat -c %s "$WORK/expected")"
back_to_list "Middle Initial:"

# An information text: echoed when it opens, printed again by RapidPrint.
open_entry "DELAWARE DRIVER" Home D
keys C-p
{ cat "$WORK/data/DE.DAT"; printf '\r\n\f'; cat "$WORK/data/DE.DAT"; printf '\r\n\f'; } >>"$WORK/expected"
wait_file_size "$lpt" "$(stat -c %s "$WORK/expected")"
back_to_list "DELAWARE DRIVER"
keys C-x
expect_restored 0
cmp "$WORK/expected" "$lpt" || fail "the printed bytes differ"
echo "PASS"
