#!/usr/bin/env bash
# Runs the headless program journeys and some logic suites under valgrind's
# memcheck: any invalid read or write, use of uninitialised memory or
# definitely lost block fails.
#   bash tests/memcheck.sh ZARN_TESTS_BINARY
# Exits 0 (clean), 1 (errors or leaks) or 77 (skipped: no valgrind).
set -u
tests=${1:?zarn_tests binary}
if ! command -v valgrind >/dev/null 2>&1; then
  echo "SKIP: valgrind is not installed; the memory check needs it"
  exit 77
fi
cd "$(dirname "$0")/.." || exit 1
suites=(
  'ProgramTest.*' 'EveryScreen/CalculatorScreen.*' 'CalculatorFiles/MissingDataFile.*'
  'FileOutputTest.*' 'ControlPanelTest.*'
  'BuildReport.*' 'SoundexDateCalculatorTest.*' 'ThreeStateCalculatorTest.*' 'FirstNameNumberTest.*'
  'CaliforniaTest.*' 'CardValidatorRuns.*' 'SinValidator.*' 'SettingsFileTest.*' 'CsvReader.*'
)
filter=$(IFS=:; echo "${suites[*]}")
log=$(mktemp)
trap 'rm -f "$log"' EXIT
valgrind --tool=memcheck --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite \
  --show-leak-kinds=definite --track-origins=yes --num-callers=30 --log-file="$log" \
  "$tests" --gtest_filter="$filter" --gtest_brief=1
status=$?
grep -E "ERROR SUMMARY|definitely lost" "$log"
if [ "$status" -ne 0 ]; then
  echo "FAIL: memcheck reported errors (status $status)"
  cat "$log"
  exit 1
fi
echo "PASS"
