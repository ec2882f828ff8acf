#!/usr/bin/env bash
# The Missouri calculator in a terminal: a full name, date and sex give the
# weighted letter sum number; an empty form gives INCOMPLETE with the bell.
source "$(dirname "$0")/lib.bash"

copy_data
start_shell 25
start_at_list
# Missouri: the seventh entry that begins with M.
open_entry "Middle Initial:" M M M M M M M
screen_row 3 | grep -qF "Missouri" || fail "title is not Missouri"
keys Enter
wait_for "INCOMPLETE"
wait_bells 1
keys Escape
wait_gone "Middle Initial:"
open_entry "Middle Initial:"
type_text smith; keys Tab; type_text john; keys Tab; type_text q; keys Tab
type_text 07/15/60; keys Tab; type_text m; keys Enter
wait_for "S133-4687-5731-4471"
wait_for "MALE"
wait_bells 1
keys C-x
expect_restored 0
echo "PASS"
