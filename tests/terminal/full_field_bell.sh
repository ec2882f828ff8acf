#!/usr/bin/env bash
# A full field refuses a key with the bell: a four-digit year typed into the
# eight-character date field rings twice and keeps 07/15/19, and a date
# without its separators then gives INCOMPLETE with the bell; an AMEX number
# typed in groups of four rings for the character the field cannot take, and
# the cut entry is refused as BAD # rather than checked.
source "$(dirname "$0")/lib.bash"

copy_data
start_shell 25
start_at_list
open_entry "Middle Initial:" F
type_text SMITH; keys Tab; type_text JOHN; keys Tab; type_text Q; keys Tab
# Each refused key separately: the terminal may join bells that come at once.
type_text 07/15/19
wait_for "07/15/19"
wait_bells 0
type_text 6
wait_bells 1
type_text 0
wait_bells 2
expect_absent "07/15/196"
keys BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace
type_text 12311999
wait_for "12311999"
keys Tab; type_text M; keys Enter
wait_for "INCOMPLETE"
wait_bells 3
expect_absent "S530-475"
keys Escape
wait_gone "Middle Initial:"

# AMEX: the field takes 17 characters.
open_entry "Credit Card Number:" End Up Up Up Up Up Up
screen_row 3 | grep -qF "AMEX" || fail "title is not AMEX"
type_text "3714 4963 5398 43"
wait_for "3714 4963 5398 43"
wait_bells 3
type_text 1
wait_bells 4
expect_absent "3714 4963 5398 431"
keys Enter
wait_for "BAD #"
wait_bells 5
expect_absent "PASSED"
keys C-x
expect_restored 0
echo "PASS"
