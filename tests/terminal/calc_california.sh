#!/usr/bin/env bash
# The California calculator in a terminal: a number inside a series of the
# series table gives its dates; a number in no series gives UN-FOUND with the
# bell.
source "$(dirname "$0")/lib.bash"

copy_data
# A series table of two lines, so that the expected dates are known here.
printf 'N0000000 N4999999 JAN 1980 DEC 1981\r\nN5000000 N9999999 MAR 1982 APR 1983\r\n' >"$WORK/data/CAL.DAT"
start_shell 25
start_at_list
open_entry "Series issued:" C
screen_row 3 | grep -qF "California" || fail "title is not California"
type_text n5123456; keys Enter
wait_for "MAR 1982"
wait_for "APR 1983"
wait_for "N5123456"
keys Escape
wait_gone "Series issued:"
open_entry "Series issued:"
type_text A1234567; keys Enter
wait_for "UN-FOUND"
wait_for "DEC 1981"  # the through text of the next-to-last series
wait_bells 1
keys C-x
expect_restored 0
echo "PASS"
