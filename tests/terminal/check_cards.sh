#!/usr/bin/env bash
# The credit-card checks in a terminal: a good Visa number passes and is
# written in groups, a wrong AMEX check digit fails, a MasterCard 511 number
# needs no check, and a letter gives BAD # with the bell.
source "$(dirname "$0")/lib.bash"

copy_data
start_shell 25
start_at_list
# Visa is next to the last entry.
open_entry "Credit Card Number:" End Up
screen_row 3 | grep -qF "Visa" || fail "title is not Visa"
type_text 4111111111111111; keys Enter
wait_for "4111-1111-1111-1111"
wait_for "PASSED"
keys Escape
wait_gone "Credit Card Number:"
open_entry "Credit Card Number:" Up
screen_row 3 | grep -qF "MasterCard" || fail "title is not MasterCard"
type_text 5111111111111111; keys Enter
wait_for "NOT REQ"
keys Escape
wait_gone "Credit Card Number:"
open_entry "Credit Card Number:" A A A A A A
screen_row 3 | grep -qF "AMEX" || fail "title is not AMEX"
type_text 378282246310006; keys Enter
wait_for "3782-822463-10006"
wait_for "FAILED"
wait_bells 0
keys Escape
wait_gone "Credit Card Number:"
open_entry "Credit Card Number:"
type_text 37828224631000A; keys Enter
wait_for "BAD #"
wait_bells 1
keys C-x
expect_restored 0
echo "PASS"
