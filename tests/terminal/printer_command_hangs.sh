#!/usr/bin/env bash
# A printer command that never reads and never ends: the job is given up
# after the print deadline with "Device timeout", the command is stopped,
# and the program goes on.
source "$(dirname "$0")/lib.bash"
printer_fault_journey "'|sleep 60 # zarn-hanging-printer'" "Device timeout" 40
pgrep -f "zarn-hanging-printer" >/dev/null && fail "the printer command is still running"
echo "PASS"
