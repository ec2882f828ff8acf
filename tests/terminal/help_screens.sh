#!/usr/bin/env bash
# F1 in a 50-row terminal: the help text of the screen in front, for the
# list, a calculator and an information text; Esc gives the screen back.
source "$(dirname "$0")/lib.bash"

# The first line of a help file that is not blank, as the screen shows it.
first_line() { tr -d '\r' <"$WORK/data/$1" | sed 's/^ *//; s/ *$//' | grep -m 1 -v '^$'; }

copy_data
start_shell 50
start_at_list --rows 50
zarn_help=$(first_line ZARN.HLP)
fl_help=$(first_line FL.HLP)
read_help=$(first_line READ.HLP)

keys F1
wait_for "$zarn_help"
keys F1  # a second F1 while the help shows does nothing
keys Escape
wait_gone "$zarn_help"
wait_for "Alabama"

open_entry "Middle Initial:" F
type_text JONES
keys F1
wait_for "$fl_help"
# Centred on the 50 rows: Top = (50 - 19) \ 2 - 2 = 13, title on screen row 15.
screen_row 15 | grep -qE '^.. +Help +' || fail "the help viewer is not centred"
keys Escape
wait_gone "$fl_help"
wait_for "JONES"
keys M-m
wait_for "More Details"
keys m  # the information text over the fields has its own help
wait_for "FLORIDA DRIVER"
keys F1
wait_for "$read_help"
keys Escape
wait_gone "$read_help"
keys Escape
wait_for "JONES"
keys F1  # back in the fields: the calculator's help again
wait_for "$fl_help"
keys Escape
wait_gone "$fl_help"
back_to_list "Middle Initial:"

open_entry "DELAWARE DRIVER" Home D
keys F1
wait_for "$read_help"
keys Escape
wait_gone "$read_help"
wait_for "DELAWARE DRIVER"
back_to_list "DELAWARE DRIVER"
keys F1
wait_for "$zarn_help"
keys Escape
wait_gone "$zarn_help"
keys Escape
wait_for "QUIT?"
keys y
expect_restored 0
echo "PASS"
