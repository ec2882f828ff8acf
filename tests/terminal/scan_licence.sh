#!/usr/bin/env bash
# The scan screen in a terminal: Scan Licence from the menu; keys typed at a
# person's pace are no scan; a Florida card's payload sent at scanner speed
# (every byte in one send, LF, RS and CR included) gives its verdict, and its
# report block reaches the output file byte for byte; the same card with a
# changed number pasted (bracketed paste) is inconsistent and names the
# part; F1 shows the screen's help; Esc goes back to the list.
source "$(dirname "$0")/lib.bash"

FIXTURES="$(dirname "$0")/../fixtures/scan"

# Sends a file's bytes as keys in one tmux call, as a scanner types them.
send_at_scanner_speed() {
  local hex
  hex=$(od -An -v -tx1 "$1" | tr -s ' \n' ' ')
  # shellcheck disable=SC2086
  tmux -S "$SOCK" send-keys -t "$SESSION" -H $hex
}

copy_data
start_shell 25
start_at_list
keys C-d
wait_for "Output to File:"
keys Space
wait_for "Cancel"
keys Tab
type_text scans.txt
keys Enter
wait_gone "File Output"

keys M-m
wait_for "Scan Licence"
keys s
wait_for "Waiting for a scan."

# A person's keys, far apart: nothing is read.
for c in @ A N S I; do
  type_text "$c"
  sleep 0.15
done
sleep 0.3
wait_for "Waiting for a scan."
expect_absent "Verdict: "

send_at_scanner_speed "$FIXTURES/florida.payload"
wait_for "Verdict: consistent"
wait_for "holder: consistent"
wait_for "Last name:      SMITH"
expect_absent "Warnings:"
out="$WORK/data/scans.txt"
wait_file_size "$out" "$(stat -c %s "$FIXTURES/florida.report")"
cmp "$FIXTURES/florida.report" "$out" || fail "the output file holds other bytes than the report block"

# The same card with its number changed by one digit, pasted.
tmux -S "$SOCK" load-buffer -b scan "$FIXTURES/florida-changed.payload"
tmux -S "$SOCK" paste-buffer -p -r -b scan -t "$SESSION"
wait_for "Verdict: inconsistent"
wait_for "holder: inconsistent"
expected_size=$(($(stat -c %s "$FIXTURES/florida.report") + $(stat -c %s "$FIXTURES/florida-changed.report")))
wait_file_size "$out" "$expected_size"
cat "$FIXTURES/florida.report" "$FIXTURES/florida-changed.report" | cmp - "$out" ||
  fail "the second block in the output file holds other bytes"

keys F1
wait_for "SCAN LICENCE HELP"
keys Escape
wait_gone "SCAN LICENCE HELP"
wait_for "Verdict: inconsistent"
keys Escape
wait_gone "Verdict: inconsistent"
wait_for "Alabama"
keys C-x
expect_restored 0
echo "PASS"
