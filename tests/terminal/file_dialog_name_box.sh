#!/usr/bin/env bash
# The File Output dialog's name box: entering it selects the name it holds,
# so a new name replaces the old one; a name that is a directory opens it in
# the directory list and a note under the lists says so; the next name is
# then placed in that directory.
source "$(dirname "$0")/lib.bash"

copy_data
mkdir "$WORK/data/logs"
start_shell 25
start_at_list
keys C-d
wait_for "Output to File:"
keys Space
wait_for "Cancel"
keys Tab
type_text results.txt
keys Enter
wait_gone "File Output"
# Again: Tab into the box holding results.txt, type another name.
keys C-d
wait_for "results.txt"
keys Tab
type_text other.txt
wait_for "other.txt"
expect_absent "results.txtother.txt"
expect_absent "results.txt"
# A directory's name: opened, and said so.
keys BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace
type_text logs
keys Enter
wait_for '"logs" is a directory: opened it. Type a file name.'
screen_text | grep -qF "File Output" || fail "the dialog closed"
type_text found.txt
keys Enter
wait_gone "File Output"
compute_florida
wait_file_size "$WORK/data/logs/found.txt" 10
[ -e "$WORK/data/other.txt" ] && fail "other.txt was written"
[ -e "$WORK/data/results.txt" ] && fail "results.txt was written"
keys C-x
expect_restored 0
echo "PASS"
