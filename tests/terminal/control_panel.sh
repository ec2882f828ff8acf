#!/usr/bin/env bash
# The Control Panel in a terminal: a colour changed for the desktop shows at
# once, OK saves it, and the next start comes up with it.
source "$(dirname "$0")/lib.bash"

# Screen row 3 (desktop only) with its colours, as escape sequences.
desktop_row() { tmux -S "$SOCK" capture-pane -e -p -t "$SESSION" | sed -n 4p; }

copy_data
rm -f "$WORK/data/controlp.ini" "$WORK/data/CONTROLP.INI"
start_shell 25
start_at_list
before=$(desktop_row)
keys M-m
wait_for "Display Options"
keys o
wait_for "Control Panel"
wait_for "Screen Element:"
keys Down Down Down  # Desktop
keys Tab Right       # its fore colour: the next box of the palette
for ((i = 0; i < 50; i++)); do
  [ "$(desktop_row)" != "$before" ] && break
  sleep 0.1
done
changed=$(desktop_row)
[ "$changed" != "$before" ] || fail "the desktop colour did not change"
keys Enter  # OK, the default button, saves
wait_gone "Control Panel"
expect_absent "Save current settings"
[ -s "$WORK/data/controlp.ini" ] || fail "controlp.ini was not written"
[ "$(desktop_row)" = "$changed" ] || fail "the colour was not kept after OK"
keys C-x
expect_restored 0

tmux -S "$SOCK" send-keys -t "$SESSION" "clear; echo EARLIER-OUTPUT-\$((6*7))" Enter
wait_for "$EARLIER_LINE"
start_at_list
[ "$(desktop_row)" = "$changed" ] || fail "the saved colour is not back after a restart"
keys C-x
expect_restored 0
echo "PASS"
