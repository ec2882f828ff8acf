#!/usr/bin/env bash
# Disk File Output to a file that cannot take the whole result: the "File
# Output Error" box, and the file is exactly as long as before, with no part
# of the result in it; the program goes on. A file-size limit fails the write
# as a full disk does; where the test may mount a small tmpfs, a disk that
# is really full is tried as well.
source "$(dirname "$0")/lib.bash"

# Starts the program in the shell (set up by the caller), turns output on to
# NAME (typed in the dialog, relative to the data directory), computes twice
# and checks the file against a copy of what it held before.
full_disk_journey() {
  local name=$1 text=$2 out="$WORK/data/$1"
  cp "$out" "$WORK/expected"
  start_at_list
  keys C-d
  wait_for "Output to File:"
  keys Space
  wait_for "Cancel"
  keys Tab
  type_text "$name"
  keys Enter
  wait_gone "File Output"
  compute_florida_waiting_for "File Output Error"
  wait_for "$text"
  cmp "$WORK/expected" "$out" || fail "part of the result stayed in the file"
  keys Enter
  wait_gone "File Output Error"
  wait_for "S530-475-60-255"
  keys Enter  # computed again: the same box, the same file
  wait_for "File Output Error"
  keys Enter
  wait_gone "File Output Error"
  cmp "$WORK/expected" "$out" || fail "part of the second result stayed in the file"
  back_to_list "Middle Initial:"
  keys C-x
  expect_restored 0
}

copy_data
head -c 2000 /dev/zero | tr '\0' 'x' >"$WORK/data/results.txt"
start_shell 25
keys "ulimit -f 2" Enter  # 2048 bytes
CONTEXT="file-size limit"
full_disk_journey results.txt "Overflow"
tmux -S "$SOCK" kill-server >/dev/null 2>&1

# A tmpfs of one page: a file of nearly a page has room for part of a
# result, then the disk is full.
full="$WORK/data/full"
mkdir -p "$full"
if mount -t tmpfs -o size=4k zarn-test "$full" 2>/dev/null; then
  trap 'umount "$full" 2>/dev/null; cleanup' EXIT
  head -c 4000 /dev/zero | tr '\0' 'x' >"$full/results.txt"
  start_shell 25
  CONTEXT="full tmpfs"
  full_disk_journey full/results.txt "Disk full"
else
  echo "note: no tmpfs could be mounted here; the full disk was tried with the file-size limit only"
fi
echo "PASS"
