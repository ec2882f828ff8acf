#!/usr/bin/env bash
# The caret after the last character of a full field stands one cell past
# the field, never on that character: Florida's 15-character number fills its
# field of width 15, and Enter there selects it with the caret at its end.
# A shorter text keeps the caret in the cell after its last character.
source "$(dirname "$0")/lib.bash"

# The screen column (from 0) where a text begins in row ROW.
column_of() {
  local row text line
  row=$1 text=$2
  line=$(screen_row "$row")
  line=${line%%"$text"*}
  echo "${#line}"
}
expect_cursor() {
  local row=$1 col=$2 i
  for ((i = 0; i < 30; i++)); do
    [ "$(pane_flag cursor_y)" = "$row" ] && [ "$(pane_flag cursor_x)" = "$col" ] && return 0
    sleep 0.1
  done
  fail "the cursor stands at $(pane_flag cursor_x),$(pane_flag cursor_y), not at $col,$row"
}

copy_data
start_shell 25
start_at_list
compute_florida
# The licence number on screen row 15: its field is 15 wide.
row=15
screen_row $row | grep -qF "S530-475-60-255" || fail "the number is not on row $row"
start=$(column_of $row "S530-475-60-255")
keys Tab  # to the License Number field
keys End
expect_cursor $row $((start + 15))
keys Left
expect_cursor $row $((start + 14))
keys Enter  # computed again from the number field: its text selected
wait_for "S530-475-60-255"
expect_cursor $row $((start + 15))
[ "$(pane_flag cursor_flag)" = 1 ] || fail "the cursor is hidden"
# The date field (width 9) holds 8 characters: the caret in its last cell.
keys BTab BTab
date_start=$(column_of 11 "07/15/60")
keys End
expect_cursor 11 $((date_start + 8))
keys C-x
expect_restored 0
echo "PASS"
