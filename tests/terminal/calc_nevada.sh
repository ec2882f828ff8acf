#!/usr/bin/env bash
# The Nevada calculator in a terminal, both ways: the Social Security Number
# and the year of birth give the number and the number gives them back; a
# year that is no year gives INVALID YOB, a number with a letter BAD LIC #.
source "$(dirname "$0")/lib.bash"

copy_data
start_shell 25
start_at_list
open_entry "Year of Birth:" N N
screen_row 3 | grep -qF "Nevada" || fail "title is not Nevada"
type_text 234-56-7890; keys Tab; type_text 1955; keys Enter
wait_for "306913578155"
keys Escape
wait_gone "Year of Birth:"
open_entry "Year of Birth:"
type_text 234-56-7890; keys Tab; type_text 19x5; keys Enter
wait_for "INVALID YOB"
keys Escape
wait_gone "Year of Birth:"
open_entry "Year of Birth:"
keys Tab Tab; type_text 270000000240; keys Enter
wait_for "050-00-0001"
wait_for "1940"
keys Escape
wait_gone "Year of Birth:"
open_entry "Year of Birth:"
keys Tab Tab; type_text 27000000024X; keys Enter
wait_for "BAD LIC #"
keys C-x
expect_restored 0
echo "PASS"
