#!/usr/bin/env bash
# Data tables that cannot be used: a series table that is a directory gives
# "File Error" and the list back; a name list full of NUL bytes still gives
# a number; an empty month-and-day table gives "File Error" and the list.
source "$(dirname "$0")/lib.bash"

copy_data
d="$WORK/data"
rm -f "$d/CAL.DAT"
mkdir "$d/CAL.DAT"
start_shell 25
start_at_list
open_entry "File Error" C  # California
wait_for "File CAL.DAT"
keys Enter
wait_gone "File Error"
expect_absent "Series issued:"
wait_for "California"

# Maryland with a name list of NUL bytes: the lookup finds nothing and the
# computation still gives a number.
head -c 30000 /dev/zero >"$d/MDMIMN.DAT"
open_entry "Middle Name:" M M
type_text SMITH; keys Tab; type_text JOHN; keys Tab Tab; type_text 07/15/60; keys Enter
wait_for "S-530-"
back_to_list "Middle Name:"

# An empty month-and-day table: "File Error" when the calculator starts,
# and the list again.
: >"$d/THREE.DAT"
open_entry "File Error"
wait_for "File THREE.DAT"
wait_for "Input past end of file"
keys Enter
wait_gone "File Error"
expect_absent "Middle Name:"
keys C-x
expect_restored 0
echo "PASS"
