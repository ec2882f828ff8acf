#!/usr/bin/env bash
# The Colorado calculator in a terminal, both ways: the first letter gives
# the year of issue and a year gives the letter; a letter that was never
# used gives UNK and a year outside the table UNAVAIL, each with the bell.
source "$(dirname "$0")/lib.bash"

copy_data
start_shell 25
start_at_list
open_entry "Year of Issue:" C C
screen_row 3 | grep -qF "Colorado" || fail "title is not Colorado"
type_text k123456; keys Enter
wait_for "1990"
keys Escape
wait_gone "Year of Issue:"
open_entry "Year of Issue:"
type_text I123456; keys Enter
wait_for "UNK"
wait_bells 1
keys Escape
wait_gone "Year of Issue:"
open_entry "Year of Issue:"
keys Tab; type_text 1989; keys Enter
wait_for "Jnnnnnn"
keys Escape
wait_gone "Year of Issue:"
open_entry "Year of Issue:"
keys Tab; type_text 1995; keys Enter
wait_for "UNAVAIL"
wait_bells 2
keys C-x
expect_restored 0
echo "PASS"
