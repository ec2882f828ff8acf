#!/usr/bin/env bash
# SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGSEGV while the modal File Output dialog is
# open: the program ends and the terminal is as it was.
source "$(dirname "$0")/lib.bash"

in_file_dialog() {
  keys C-d
  wait_for "Output to File:"
  keys Space
  wait_for "Cancel"
}
signal_journey in_file_dialog
echo "PASS"
