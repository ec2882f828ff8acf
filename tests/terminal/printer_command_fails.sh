#!/usr/bin/env bash
# A printer command that ends with a status other than 0: "Printer Error"
# with "Device fault" at every print, and the program goes on.
source "$(dirname "$0")/lib.bash"
printer_fault_journey "'|exit 3'" "Device fault"
echo "PASS"
