#!/usr/bin/env bash
# The name-list calculators in a terminal (Maryland, Michigan, Minnesota):
# the first-name number comes from the name list and the month-and-day code
# from its table; an empty first name gives INCOMPLETE with the bell.
source "$(dirname "$0")/lib.bash"

copy_data
start_shell 25
start_at_list
open_entry "Middle Name:" M M
screen_row 3 | grep -qF "Maryland" || fail "title is not Maryland"
type_text SMITH; keys Tab Tab; type_text WILLIAM; keys Tab; type_text 07/15/60; keys Enter
wait_for "INCOMPLETE"
wait_bells 1
keys Escape
wait_gone "Middle Name:"
for entry in Maryland Michigan Minnesota; do
  if [ "$entry" = Maryland ]; then open_entry "Middle Name:"; else open_entry "Middle Name:" M; fi
  screen_row 3 | grep -qF "$entry" || fail "title is not $entry"
  type_text SMITH; keys Tab; type_text JOHN; keys Tab; type_text WILLIAM; keys Tab; type_text 071560; keys Enter
  wait_for "S-530-429-887-559"
  wait_for "07/15/60"
  keys Escape
  wait_gone "Middle Name:"
  [ "$entry" = Maryland ] && keys M  # Massachusetts lies between Maryland and Michigan
done
wait_bells 1
keys C-x
expect_restored 0
echo "PASS"
