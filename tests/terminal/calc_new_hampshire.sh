#!/usr/bin/env bash
# The New Hampshire calculator in a terminal: pieces of the name and the date
# make the number; a missing first name gives INCOMPLETE with the bell.
source "$(dirname "$0")/lib.bash"

copy_data
start_shell 25
start_at_list
# New Hampshire: the third entry that begins with N.
open_entry "Date of Birth:" N N N
screen_row 3 | grep -qF "New Hampshire" || fail "title is not New Hampshire"
type_text SMITH; keys Enter
wait_for "INCOMPLETE"
wait_bells 1
keys Escape
wait_gone "Date of Birth:"
open_entry "Date of Birth:"
type_text smith; keys Tab; type_text john; keys Tab; type_text 071560; keys Enter
wait_for "07SHJ6015■"
wait_for "07/15/60"
wait_bells 1
keys C-x
expect_restored 0
echo "PASS"
