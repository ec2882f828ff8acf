#!/usr/bin/env bash
# Information and help files that cannot be shown: a directory, a named pipe
# and a huge file give the "File Error" box and then the list; an empty file
# shows nothing; a file with NUL bytes is shown whole.
source "$(dirname "$0")/lib.bash"

copy_data
d="$WORK/data"
rm -f "$d/AL.DAT" "$d/AK.DAT" "$d/AZ.DAT" "$d/AR.DAT" "$d/CT.DAT" "$d/ZARN.HLP"
mkdir "$d/AL.DAT"
: >"$d/AK.DAT"
truncate -s 1G "$d/AZ.DAT"  # sparse: takes no disk space
printf 'NUL BYTES AHEAD\r\n\0\0\0\r\nTEXT AFTER THE NULS\r\n' >"$d/AR.DAT"
mkfifo "$d/CT.DAT"  # nobody writes: reading must not wait for it
mkdir "$d/ZARN.HLP"
start_shell 25
start_at_list

keys Enter  # Alabama: a directory
wait_for "File Error"
wait_for "File AL.DAT"
keys Enter
wait_gone "File Error"
keys Down Enter  # Alaska: empty, no message, the list stays
keys Down Enter  # Arizona: too long
wait_for "Overflow"
wait_for "File AZ.DAT"
keys Enter
wait_gone "File Error"
keys Down Enter  # Arkansas: NUL bytes inside
wait_for "TEXT AFTER THE NULS"
wait_for "NUL BYTES AHEAD"
back_to_list "TEXT AFTER THE NULS"
open_entry "File Error" Home C C C  # Connecticut: a named pipe
wait_for "File CT.DAT"
keys Enter
wait_gone "File Error"
keys F1  # the help file is a directory
wait_for "File ZARN.HLP"
keys Enter
wait_gone "File Error"
wait_for "Alabama"
keys Escape
wait_for "QUIT?"
keys y
expect_restored 0
echo "PASS"
