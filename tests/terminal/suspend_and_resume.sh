#!/usr/bin/env bash
# Ctrl+Z suspends the program as in any other program of the shell: the
# terminal is given back as it was (modes, main screen, cursor), the shell
# answers, and fg brings the program back, redrawn, where it was. SIGTSTP
# from outside does the same.
source "$(dirname "$0")/lib.bash"

# Stopped: the shell has the terminal, as it was before the program.
expect_given_back() {
  wait_for "Stopped"
  [ "$(pane_flag alternate_on)" = 0 ] || fail "still on the alternate screen while stopped"
  [ "$(pane_flag cursor_flag)" = 1 ] || fail "the cursor is hidden while stopped"
  rm -f "$WORK/stty.stopped"
  keys "stty -a > $WORK/stty.stopped" Enter
  wait_file_size "$WORK/stty.stopped" 1
  sleep 0.2
  diff "$WORK/stty.before" "$WORK/stty.stopped" || fail "terminal settings not restored while stopped"
}

# Back in the foreground: the form is drawn again and takes keys.
expect_back() {
  keys "fg" Enter
  wait_for "Middle Initial:"
  wait_for "$1"
  [ "$(pane_flag alternate_on)" = 1 ] || fail "not on the alternate screen after fg"
}

copy_data
start_shell 25
keys "stty -a > $WORK/stty.before" Enter
keys "$ZARN_BIN --data $WORK/data" Enter
wait_for "Alabama"
wait_gone "Bramble Hill Software"
open_entry "Middle Initial:" F
type_text SMI
wait_for "SMI"

CONTEXT="Ctrl+Z"
keys C-z
expect_given_back
expect_back "SMI"
type_text TH
wait_for "SMITH"

CONTEXT="SIGTSTP"
signal_zarn TSTP
expect_given_back
expect_back "SMITH"
keys Tab
type_text JOHN
wait_for "JOHN"

CONTEXT=""
keys C-x
keys "echo EXIT=\$?; stty -a > $WORK/stty.after" Enter
expect_restored 0
echo "PASS"
