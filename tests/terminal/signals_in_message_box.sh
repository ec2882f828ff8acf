#!/usr/bin/env bash
# SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGSEGV while the QUIT? message box waits for
# an answer: the program ends and the terminal is as it was.
source "$(dirname "$0")/lib.bash"

in_quit_box() {
  keys Escape
  wait_for "QUIT?"
}
signal_journey in_quit_box
echo "PASS"
