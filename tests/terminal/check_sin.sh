#!/usr/bin/env bash
# The Social Insurance Number check in a terminal: a good number passes and
# is written with dashes, a wrong check digit fails, a short entry gives
# BAD # with the bell.
source "$(dirname "$0")/lib.bash"

copy_data
start_shell 50
start_at_list --rows 50
open_entry "Social Insurance Number:" End
type_text 046454286; keys Enter
wait_for "046-454-286"
wait_for "PASSED"
keys Escape
wait_gone "Checksum Validation:"
open_entry "Checksum Validation:"
type_text 046454287; keys Enter
wait_for "FAILED"
wait_bells 0
keys Escape
wait_gone "Checksum Validation:"
open_entry "Checksum Validation:"
type_text 12345; keys Enter
wait_for "BAD #"
wait_bells 1
keys C-x
expect_restored 0
echo "PASS"
