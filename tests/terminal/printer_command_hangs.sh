#!/usr/bin/env bash
# A printer command that never reads and never ends: the job is given up
# after the print deadline with "Device timeout", the command is stopped,
# and the program goes on.
source "$(dirname "$0")/lib.bash"
# The marker names this run only: other runs of the suite may be going on at once.
marker="zarn-hanging-printer-$$"
printer_fault_journey "'|sleep 60 # $marker'" "Device timeout" 25
pgrep -f "$marker" >/dev/null && fail "the printer command is still running"
echo "PASS"
