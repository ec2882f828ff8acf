#!/usr/bin/env bash
# More Details on Ctrl+E: tmux sends Ctrl+M as Enter, which computes as
# always; Ctrl+E lays the information text over the fields, Esc gives them
# back; the menu shows both keys; on the selection list Ctrl+E does nothing.
source "$(dirname "$0")/lib.bash"

copy_data
start_shell 25
start_at_list
first=$(tr -d '\r' <"$WORK/data/FL.DAT" | head -n 1 | sed 's/ *$//')
keys C-e
sleep 0.5
expect_absent "$first"
screen_text | grep -qF "Alabama" || fail "the list went away"
compute_florida
keys C-m  # arrives as Enter here: computes again
wait_for "S530-475-60-255"
expect_absent "$first"
keys C-e
wait_for "$first"
expect_absent "S530-475-60-255"
keys Escape
wait_for "S530-475-60-255"
expect_absent "$first"
keys M-m
wait_for "Ctrl+M, Ctrl+E"
keys Escape
wait_gone "Ctrl+M, Ctrl+E"
keys C-x
expect_restored 0
echo "PASS"
