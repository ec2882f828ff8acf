#!/usr/bin/env bash
# SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGSEGV while a calculator waits for input:
# the program ends and the terminal is as it was.
source "$(dirname "$0")/lib.bash"

in_calculator() {
  open_entry "Middle Initial:" F
  type_text SMI
  wait_for "SMI"
}
signal_journey in_calculator
echo "PASS"
