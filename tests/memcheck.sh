#!/usr/bin/env bash
# Runs the logic tests under valgrind's memcheck: any invalid read or write,
# use of uninitialised memory or leak fails the run. The long loops over random
# input are left out (the sanitizer build and the fuzzers cover them), so are
# the barcode image tests that read many large or turned images (the same
# decoders and turns run under memcheck in the other image tests), and so
# are the terminal guard's tests, which fault, raise fatal signals and stop
# on purpose in child processes, where valgrind's own signal handling changes
# the outcome. MEMCHECK_FILTER chooses other tests (a --gtest_filter pattern).
#
#   tests/memcheck.sh [build-dir]      (default: build)
#
# ctest runs it on the headless program journeys and a few logic suites (see
# tests/CMakeLists.txt). Exits 1 on any error or leak, and 77 with a message
# (skipped) when valgrind is not installed.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-build}"
[[ "$build" = /* ]] || build="$root/$build"
slowImages="BarcodeImageReading.ReadsCopies*:BarcodeImageReading.ReadsALargePhoto*:BarcodeImageReading.ReadsOnManyThreads*"
filter="${MEMCHECK_FILTER:--*Random*:*Hostile*:*ForEveryYear*:TerminalGuardTest.*:$slowImages}"

if ! command -v valgrind >/dev/null 2>&1; then
  echo "SKIP: valgrind is not installed; the memory check needs it"
  exit 77
fi
if [[ ! -x "$build/tests/zarn_tests" ]]; then
  make -C "$root" BUILD="$build" test
fi

cd "$root"
valgrind --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite,indirect \
  --show-leak-kinds=definite,indirect -q \
  "$build/tests/zarn_tests" --gtest_filter="$filter" --gtest_brief=1
echo "memcheck: no memory errors"
