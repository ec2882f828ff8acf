#!/usr/bin/env bash
# The sound-code calculators in a terminal: Florida, Wisconsin and Illinois
# compute from a name, a date of birth and the sex; a missing first name or a
# date that is no date gives INCOMPLETE with the bell.
source "$(dirname "$0")/lib.bash"

copy_data
start_shell 25
start_at_list
open_entry "Middle Initial:" F
keys Enter
wait_for "INCOMPLETE"
wait_bells 1
keys Escape
wait_gone "Middle Initial:"

open_entry "Middle Initial:"
type_text smith; keys Tab; type_text john; keys Tab; type_text q; keys Tab
type_text 071560; keys Tab; type_text m; keys Enter
wait_for "S530-475-60-255"
wait_for "07/15/60"
wait_for "MALE"
back_to_list "Middle Initial:"

# Wisconsin: the third entry that begins with W.
open_entry "Middle Initial:" W W W
screen_row 3 | grep -qF "Wisconsin" || fail "title is not Wisconsin"
type_text SMITH; keys Tab; type_text MARY; keys Tab Tab; type_text 12/31/99; keys Tab; type_text F; keys Enter
wait_for "S530-5809-9971-■■"
wait_for "FEMALE"
back_to_list "Middle Initial:"

open_entry "Middle Initial:" I I
screen_row 3 | grep -qF "Illinois" || fail "title is not Illinois"
type_text SMITH; keys Tab; type_text JOHN; keys Tab; type_text Q; keys Tab; type_text 13/45/60; keys Tab; type_text M
keys Enter
wait_for "INCOMPLETE"
wait_bells 2
keys Escape
wait_gone "Middle Initial:"
open_entry "Middle Initial:"  # the list kept Illinois
screen_row 3 | grep -qF "Illinois" || fail "title is not Illinois"
type_text SMITH; keys Tab; type_text JOHN; keys Tab; type_text Q; keys Tab; type_text 07/15/60; keys Tab; type_text M
keys Enter
wait_for "S530-4756-0201-■■"
wait_bells 2
keys C-x
expect_restored 0
echo "PASS"
