#!/usr/bin/env bash
# An information text in a terminal: shown from its first line, scrolled
# with the page keys, not typed into, closed with Esc; and More Details from
# a calculator (through the menu, as a terminal may send Ctrl+M as Enter)
# lays the text over the fields and gives them back.
source "$(dirname "$0")/lib.bash"

# The text of the first text row of the entry form (screen row 4).
first_text_row() {
  local row
  row=$(screen_row 4)
  row=${row:2:73}
  echo "${row%"${row##*[! ]}"}"
}
# The lines of an information file as the screen shows them.
file_lines() { tr -d '\r' <"$WORK/data/$1" | sed 's/ *$//'; }
wait_row_change() {
  local before=$1 i
  for ((i = 0; i < 50; i++)); do
    [ "$(first_text_row)" != "$before" ] && return 0
    sleep 0.1
  done
  fail "the text did not scroll"
}

copy_data
start_shell 25
start_at_list
line1=$(file_lines AL.DAT | head -n 1)
[ -n "$line1" ] || fail "AL.DAT has no first line"
open_entry "$line1"
[ "$(first_text_row)" = "$line1" ] || fail "the text does not start with its first line"
type_text QQQQ
keys BSpace Enter
keys PageDown
wait_row_change "$line1"
top=$(first_text_row)
file_lines AL.DAT | tail -n +2 | grep -qxF -- "$top" || fail "after PgDn the top row '$top' is no later line of AL.DAT"
expect_absent "$line1"
expect_absent "QQQQ"
keys PageUp
wait_for "$line1"
[ "$(first_text_row)" = "$line1" ] || fail "PgUp did not go back to the first line"
back_to_list "$line1"

# More Details over the Florida calculator's fields.
fl1=$(file_lines FL.DAT | head -n 1)
open_entry "Middle Initial:" F
type_text SMITH
keys M-m
wait_for "More Details"
keys m
wait_for "$fl1"
expect_absent "SMITH"
keys PageDown
wait_row_change "$fl1"
fl_top=$(first_text_row)
keys M-m m  # More Details again while the text shows: the text stays
keys Escape
wait_for "SMITH"
expect_absent "$fl1"
keys Enter  # the fields work as before
wait_for "INCOMPLETE"
keys M-m m  # the second time the same text comes back where it was left
wait_for "$fl_top"
expect_absent "SMITH"
keys Escape
wait_for "SMITH"
back_to_list "Middle Initial:"
keys C-x
expect_restored 0
echo "PASS"
