#!/usr/bin/env bash
# The colours in a terminal: with TERM=xterm (whose entry says 8 colours)
# the Control Panel's background boxes show the bright half of the palette
# (SGR 100-107); a 256-colour terminal gets the PC's palette values (7 as
# #A8A8A8, 15 as #FFFFFF from the fixed part of the 256 colours); --colors 16
# keeps the terminal's own palette.
source "$(dirname "$0")/lib.bash"

copy_data
start_shell 25
# The SGR sequences of the screen while the Control Panel is open.
panel_colours() {
  start_at_list "$@"
  keys M-m
  wait_for "Display Options"
  keys o
  wait_for "Screen Element:"
  tmux -S "$SOCK" capture-pane -e -p -t "$SESSION" | grep -o $'\e\[[0-9;]*m' | sort -u | tr -d '\033' | tr '\n' ' '
  keys C-x
  expect_restored 0
}
run_with_term() {
  local term=$1
  shift
  tmux -S "$SOCK" send-keys -t "$SESSION" "clear; export TERM=$term" Enter
  panel_colours "$@"
}

CONTEXT="TERM=xterm"
seen=$(run_with_term xterm)
for sgr in 100 101 102 103 104 105 106 107; do
  [[ " $seen" == *"[${sgr}m"* ]] || fail "no bright background $sgr: $seen"
done

CONTEXT="TERM=xterm-256color"
seen=$(run_with_term xterm-256color)
for sgr in "48;5;248" "48;5;240" "48;5;231" "48;5;19" "38;5;16"; do
  [[ " $seen" == *"[${sgr}m"* ]] || fail "no $sgr: $seen"
done
[[ " $seen" != *"[47m"* ]] || fail "a colour of the terminal's own palette: $seen"

CONTEXT="TERM=xterm-256color --colors 16"
seen=$(run_with_term xterm-256color --colors 16)
[[ " $seen" == *"[47m"* && " $seen" == *"[107m"* ]] || fail "not the terminal's palette: $seen"
[[ " $seen" != *"48;5;"* ]] || fail "a colour of the 256: $seen"
echo "PASS"
