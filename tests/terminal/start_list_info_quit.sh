#!/usr/bin/env bash
# The real program in a terminal: the start-up notice, the list, an
# information text, the quit question, and the terminal restored afterwards.
source "$(dirname "$0")/lib.bash"

copy_data
start_shell 25
run_zarn
wait_for "Bramble Hill Software"
wait_for "Alabama"
wait_gone "Bramble Hill Software"
keys D
keys Enter
wait_for "DELAWARE"
keys Escape
wait_for "Alabama"
wait_gone "DELAWARE"
keys Escape
wait_for "QUIT?"
keys n
wait_gone "QUIT?"
keys Escape
wait_for "QUIT?"
keys y
expect_restored 0
echo "PASS"
