#!/usr/bin/env bash
# A printer command that never reads and never ends: the job is given up
# after the print deadline with "Device timeout", the command is stopped,
# and the program goes on.
source "$(dirname "$0")/lib.bash"
# The marker names this run only, so that a run in another tree at the same
# time is not taken for this one's command.
marker="zarn-hanging-printer-$$"
printer_fault_journey "'|sleep 60 # $marker'" "Device timeout" 40
pgrep -f "sleep 60 # $marker\$" >/dev/null && fail "the printer command is still running"
echo "PASS"
