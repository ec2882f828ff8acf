#!/usr/bin/env bash
# A terminal type that cannot move the cursor (dumb) gets a one-line message
# and status 1, as an unknown terminal type does, instead of a program that
# runs blind; the terminal is left as it was.
source "$(dirname "$0")/lib.bash"

copy_data
start_shell 25
for term in dumb zarn-no-such-terminal; do
  CONTEXT="TERM=$term"
  case $term in
    dumb) message="zarn: the terminal type 'dumb' cannot move the cursor; check TERM" ;;
    *) message="zarn: unknown terminal type '$term'; check TERM" ;;
  esac
  keys "export TERM=$term" Enter
  run_zarn
  wait_for "$message"
  expect_restored 1
  keys "export TERM=$TERM; clear; echo EARLIER-OUTPUT-\$((6*7))" Enter
  wait_for "$EARLIER_LINE"
done
echo "PASS"
