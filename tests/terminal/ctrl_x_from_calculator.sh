#!/usr/bin/env bash
# Ctrl+X ends the program at once from a calculator screen, in 50 rows, and
# the terminal comes back as it was.
source "$(dirname "$0")/lib.bash"

copy_data
start_shell 50
run_zarn --rows 50
wait_for "Alabama"
keys F
keys Enter
wait_for "Last Name:"
keys SMITH Tab JOHN Tab Q Tab 071560 Tab M Enter
wait_for "S530-475-60-255"
keys C-x
expect_restored 0
echo "PASS"
