#!/usr/bin/env bash
# The README's recipe for a large file: the rows run in pieces by GNU
# parallel (--pipe --keep-order), each piece by zarn batch --columns
# --no-header, the header written once, give the same bytes as one run over
# the whole file; with --keep-refused too. Skips when parallel is missing.
# Run as: bash parallel_recipe.sh ZARN_BINARY DATA_DIR
set -u
ZARN=${1:?zarn binary}
DATA=${2:?data directory}

if ! command -v parallel >/dev/null 2>&1 || ! parallel --version 2>/dev/null | grep -q "GNU parallel"; then
  echo "SKIP: GNU parallel is not installed; this test needs it (apt-get install parallel)"
  exit 77
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

# Good and failing numbers, a quoted field, refused rows of the wrong width
# and with a value the field cannot take, CR LF line ends: 30000 rows.
{
  printf 'credit-card-number\r\n'
  for ((i = 0; i < 3000; i++)); do
    printf '4111111111111111\r\n4%015d\n"4111 1111 1111 %04d"\n1,2\n378282246310005\n' "$((i * 7919))" "$i"
    printf '4012888888881881\n\n5555555555554444\n%s\n6011111111111117\n4111x\n' "$(printf 'x%.0s' $(seq 1 30))"
  done
} >"$WORK/cards.csv"

for keep in "" "--keep-refused"; do
  "$ZARN" --data "$DATA" batch visa $keep "$WORK/cards.csv" >"$WORK/one.csv" 2>/dev/null
  status=$?
  [ "$status" -eq 1 ] || fail "one run${keep:+ with $keep}: exit status $status, not 1"
  [ "$(wc -l <"$WORK/one.csv")" -gt 20000 ] || fail "one run gave too few rows"

  # The recipe of the README, in pieces of 64 KiB.
  (
    "$ZARN" --data "$DATA" batch visa --columns credit-card-number $keep </dev/null
    tail -n +2 "$WORK/cards.csv" |
      parallel --will-cite --pipe --keep-order --block 64k --joblog "$WORK/jobs" \
        "$ZARN" --data "$DATA" batch visa --columns credit-card-number --no-header $keep
  ) >"$WORK/joined.csv" 2>/dev/null

  pieces=$(($(wc -l <"$WORK/jobs") - 1))
  [ "$pieces" -gt 3 ] || fail "the file went to $pieces pieces, not several"
  # Every piece ended by itself with status 0 or 1 (a marker or a refused row).
  awk 'NR > 1 && ($7 > 1 || $8 != 0) { bad = 1 } END { exit bad }' "$WORK/jobs" ||
    fail "a piece crashed or failed: $(cat "$WORK/jobs")"
  cmp "$WORK/one.csv" "$WORK/joined.csv" || fail "the joined pieces differ from one run${keep:+ with $keep}"
done
echo "PASS"
