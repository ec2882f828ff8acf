#!/usr/bin/env bash
# Builds the fuzz targets with clang++ into build-fuzz/ and runs each of them
# for a bounded time. Inputs that once crashed (tests/fuzz/crashes/<target>/)
# are replayed first. Fails on any crash, sanitizer report, leak or timeout;
# the input that caused it is kept in tests/fuzz/crashes/<target>/.
#
#   tests/fuzz/run_fuzzers.sh [seconds-per-target] [target ...]
#
# FUZZ_SECONDS (default 20) is the time per target when no argument gives it;
# FUZZ_JOBS the build parallelism. Prints a message and succeeds without
# doing anything when clang++ or libFuzzer is not installed.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$root/build-fuzz"
seconds="${FUZZ_SECONDS:-20}"
if [[ $# -gt 0 && "$1" =~ ^[0-9]+$ ]]; then
  seconds="$1"
  shift
fi
jobs="${FUZZ_JOBS:-$(nproc 2>/dev/null || echo 2)}"
cxx="${FUZZ_CXX:-clang++}"

if ! command -v "$cxx" >/dev/null 2>&1; then
  echo "run_fuzzers: $cxx not found; fuzzing skipped"
  exit 0
fi
probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
printf '#include <cstdint>\n#include <cstddef>\nextern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n' \
  >"$probe/probe.cpp"
if ! "$cxx" -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1; then
  echo "run_fuzzers: libFuzzer is not available for $cxx; fuzzing skipped"
  exit 0
fi

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER="$cxx" -DZARN_FUZZ=ON -DZARN_BUILD_TESTS=OFF \
  -DZARN_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs"

if [[ $# -gt 0 ]]; then
  targets=("$@")
else
  targets=()
  for source in "$here"/*.cpp; do
    targets+=("$(basename "$source" .cpp)")
  done
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

failed=()
for target in "${targets[@]}"; do
  binary="$build/tests/fuzz/fuzz_$target"
  if [[ ! -x "$binary" ]]; then
    echo "run_fuzzers: no target $target"
    failed+=("$target")
    continue
  fi
  crashes="$here/crashes/$target"
  work="$build/corpus/$target"
  log="$build/fuzz-$target.log"
  mkdir -p "$crashes" "$work"

  # The targets change their working directory, so every path is absolute.
  known=()
  while IFS= read -r -d '' file; do known+=("$file"); done \
    < <(find "$crashes" -maxdepth 1 -type f -print0 | sort -z)
  if [[ ${#known[@]} -gt 0 ]]; then
    echo "== $target: replaying ${#known[@]} earlier crash input(s)"
    if ! "$binary" -timeout=5 "${known[@]}" >"$log" 2>&1; then
      tail -n 40 "$log"
      echo "run_fuzzers: $target fails on an earlier crash input (log: $log)"
      failed+=("$target")
      continue
    fi
  fi

  echo "== $target: fuzzing for $seconds s"
  seeds=()
  [[ -d "$here/corpus/$target" ]] && seeds+=("$here/corpus/$target")
  if ! "$binary" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$crashes/" "$work" "${seeds[@]}" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "run_fuzzers: $target found a fault; the input is in $crashes (log: $log)"
    failed+=("$target")
    continue
  fi
  grep -E '^stat::number_of_executed_units' "$log" || true
done

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "run_fuzzers: FAILED: ${failed[*]}"
  exit 1
fi
echo "run_fuzzers: all targets passed"
