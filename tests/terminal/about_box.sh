#!/usr/bin/env bash
# The About box in a 50-row terminal: as the start-up notice it ignores keys
# and hands over to the list by itself; opened from the menu it stays until
# a key is pressed. Both are centred by the same formula.
source "$(dirname "$0")/lib.bash"

maker_row() { screen_text | grep -nF "Bramble Hill Software" | head -n 1 | cut -d: -f1; }

copy_data
start_shell 50
run_zarn --rows 50
wait_for "Bramble Hill Software"
# Top = (50 - 13) \ 2 - 2 = 16; the maker's line is row 4 of the box, whose
# rows start two screen rows below Top: screen row 22 (line 23).
[ "$(maker_row)" = 23 ] || fail "the notice is not centred (maker on line $(maker_row))"
keys Escape x Enter  # keys during the notice do nothing
wait_for "Alabama"
wait_gone "Bramble Hill Software"
expect_absent "QUIT?"
expect_absent "ALABAMA DRIVER"

keys M-m
wait_for "About ZARN"
keys a
wait_for "Bramble Hill Software"
[ "$(maker_row)" = 23 ] || fail "the About box is not where the notice was"
sleep 2.5  # longer than the notice's timer: the box from the menu stays
screen_text | grep -qF "Bramble Hill Software" || fail "the About box from the menu went away by itself"
keys k
wait_gone "Bramble Hill Software"
wait_for "Alabama"
keys C-x
expect_restored 0
echo "PASS"
