#!/usr/bin/env bash
# A terminal made smaller than the screen: the notice asks for a larger one,
# and the keys typed meanwhile do nothing (no entry opens, Ctrl+X does not
# end the program); made larger again, the list is back as it was.
source "$(dirname "$0")/lib.bash"

resize_pane() { tmux -S "$SOCK" resize-window -t "$SESSION" -x "$1" -y "$2"; }

copy_data
start_shell 25
start_at_list
resize_pane 60 20
wait_for "too small"
keys Enter      # would open Alabama
keys M-m o      # would open the Control Panel
keys Enter      # and save it
keys C-x        # would end the program
sleep 0.5
[ -n "$(zarn_pid)" ] || fail "a key ended the program behind the notice"
resize_pane 80 25
wait_gone "too small"
wait_for "Alabama"
sleep 0.3
expect_absent "ALABAMA"
expect_absent "Control Panel"
[ ! -e "$WORK/data/controlp.ini" ] || fail "the settings were saved behind the notice"
keys C-x
expect_restored 0
echo "PASS"
