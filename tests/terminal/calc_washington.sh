#!/usr/bin/env bash
# The Washington calculator in a terminal, both ways: a name and date give
# the number; a number gives the date back; a number with no month code
# gives INVALID with the bell.
source "$(dirname "$0")/lib.bash"

copy_data
start_shell 25
start_at_list
open_entry "First Initial:" W
screen_row 3 | grep -qF "Washington" || fail "title is not Washington"
type_text JONES; keys Tab; type_text R; keys Tab; type_text T; keys Tab; type_text 05/10/67; keys Enter
wait_for "JONESRT33■KS"
wait_bells 0
keys Escape
wait_gone "First Initial:"
open_entry "First Initial:"
keys Tab Tab Tab Tab
type_text JONESRT330AS; keys Enter
wait_for "INVALID"
wait_bells 1
keys Escape
wait_gone "First Initial:"
open_entry "First Initial:"
keys Tab Tab Tab Tab
type_text JONESRT330KS; keys Enter
wait_for "05/10/67"
wait_bells 1
keys C-x
expect_restored 0
echo "PASS"
