#!/usr/bin/env bash
# A printer device path that does not exist: "Printer Error" with "Device
# unavailable" at every print, and the program goes on.
source "$(dirname "$0")/lib.bash"
printer_fault_journey "$WORK/no-such-dir/lp0" "Device unavailable"
echo "PASS"
