#!/usr/bin/env bash
# The selection list in a 50-row terminal moved as a person does: PgDn,
# letters, arrows, Home and End; Enter opens the entry that is selected.
source "$(dirname "$0")/lib.bash"

copy_data
start_shell 50
start_at_list --rows 50
# PgDn goes to the last row of the 12-row list: the twelfth entry.
open_entry "HAWAII DRIVER LICENSE NUMBERS" PageDown
back_to_list "HAWAII DRIVER LICENSE NUMBERS"
# A letter goes to the next entry that begins with it; Down to the next one.
open_entry "WEST VIRGINIA DRIVER LICENSE NUMBERS" W Down
back_to_list "WEST VIRGINIA DRIVER"
# Letters search past the end of the states; Up goes back over them.
open_entry "WYOMING DRIVER LICENSE NUMBERS" a Up
back_to_list "WYOMING DRIVER"
open_entry "Social Insurance Number:" End
back_to_list "Social Insurance Number:"
open_entry "ALABAMA DRIVER LICENSE NUMBERS" Home
back_to_list "ALABAMA DRIVER"
open_entry "Series issued:" PageDown PageUp Down Down Down Down
back_to_list "Series issued:"
keys C-x
expect_restored 0
echo "PASS"
