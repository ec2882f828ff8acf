#!/usr/bin/env bash
# A printer device under /dev that is not there (as /dev/lp0 is on a machine
# without a parallel port): "Printer Error" with "Device unavailable" at every
# print, and no file of that name is made, even by the super-user.
source "$(dirname "$0")/lib.bash"
device=/dev/zarn-test-lp-$$
trap 'rm -f "$device"; cleanup' EXIT  # should a faulty program make it
printer_fault_journey "$device" "Device unavailable"
[ ! -e "$device" ] || fail "$device was created"
echo "PASS"
