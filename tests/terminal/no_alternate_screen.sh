#!/usr/bin/env bash
# On a terminal type without an alternate screen (the Linux console, a
# VT100) the last frame would stay and the shell's prompt would be written
# over it: the program clears the screen when it ends, by Ctrl+X and by a
# signal alike.
source "$(dirname "$0")/lib.bash"

copy_data
start_shell 25
for term in linux vt100; do
  for end in C-x TERM QUIT; do
    CONTEXT="TERM=$term, $end"
    keys "export TERM=$term" Enter
    run_zarn
    wait_for "Alabama"
    wait_gone "Bramble Hill Software"
    if [ "$end" = C-x ]; then
      keys C-x
      status=0
    else
      signal_zarn "$end"
      status=$(signal_status "$end")
    fi
    wait_for "EXIT=$status"
    # On the cleared screen: at most the small shell's note of the signal
    # ("Terminated"), then the status.
    screen_text | head -n 2 | grep -qxF "EXIT=$status" || fail "the screen was not cleared at the end"
    expect_absent "Alabama"
    expect_absent "Menu"
    [ "$(pane_flag cursor_flag)" = 1 ] || fail "the cursor is still hidden"
    for ((i = 0; i < 30; i++)); do
      [ -s "$WORK/stty.after" ] && break
      sleep 0.1
    done
    diff "$WORK/stty.before" "$WORK/stty.after" || fail "terminal settings not restored"
    [ -z "$(zarn_pid)" ] || fail "the program is still running"
    keys "export TERM=$TERM; clear" Enter
    sleep 0.3
  done
done
echo "PASS"
