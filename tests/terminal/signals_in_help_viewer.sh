#!/usr/bin/env bash
# SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGSEGV while the modal help viewer is open
# over a calculator: the program ends and the terminal is as it was.
source "$(dirname "$0")/lib.bash"

in_help() {
  open_entry "Middle Initial:" F
  keys F1
  wait_for "Help"
  wait_for "$(tr -d '\r' <"$WORK/data/FL.HLP" | sed 's/^ *//; s/ *$//' | grep -m 1 -v '^$')"
}
signal_journey in_help
echo "PASS"
