#!/usr/bin/env bash
# Times `zarn batch` of an entry in every mode on the same people: the
# compute step on their fields, then decode and check of the numbers it
# gave and verify of the fields with the numbers, each on one thread and on
# two, and prints rows per second, each mode's time against the compute
# step's on one thread, and two threads against one. Each figure is the
# median of several runs, the modes taking turns round by round; the output
# is read through a pipe.
#
# The figures are to read, not a test. The targets: decode, verify and
# check on one thread within 2 times the time of the compute step; two
# threads at least 1.8 times the rows per second of one.
#
# It installs nothing; it needs bash 4.4 or later, awk, sort and cat.
#
# usage: bench/batch_modes.sh [ZARN_BINARY [DATA_DIR]]
#   ZARN_BENCH_ROWS=N     rows of each input (default 1000000)
#   ZARN_BENCH_RUNS=N     timed runs of each (default 5)
#   ZARN_BENCH_ENTRIES=.. the entries, by code, separated by commas
#                         (default FL,WI,IL,MD,MI,MN)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
zarn=${1:-$here/build/zarn}
data=${2:-$here/data}
rows=${ZARN_BENCH_ROWS:-1000000}
runs=${ZARN_BENCH_RUNS:-5}
entries=${ZARN_BENCH_ENTRIES:-FL,WI,IL,MD,MI,MN}

if [[ ! -x $zarn ]]; then
  echo "batch_modes: no program at $zarn (build it with make)" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The people of an entry's form, from one seeded generator.
make_people() {
  local file=$1 kind=$2
  awk -v n="$rows" -v kind="$kind" '
    function pick(list, count) { return list[1 + int(rand() * count)] }
    function date() {
      return sprintf("%02d/%02d/%02d", 1 + int(rand() * 12), 1 + int(rand() * 28), int(rand() * 100))
    }
    BEGIN {
      srand(1)
      nl = split("SMITH JOHNSON WILLIAMS BROWN JONES GARCIA MILLER DAVIS WILSON ANDERSON THOMAS TAYLOR " \
                 "MOORE JACKSON MARTIN LEE OBRIEN", last, " ")
      nf = split("JOHN MARY JAMES PATRICIA ROBERT JENNIFER MICHAEL LINDA WILLIAM ELIZABETH ALBERT ZELDA " \
                 "XAVIER QUINN", first, " ")
      nm = split("ANN LEE MARIE JAMES LYNN RAY MAE JOSEPH ELIZABETH EDWARD ROSE LOUISE", middle, " ")
      if (kind == "soundex") print "last-name,first-name,middle-initial,date-of-birth,sex"
      else print "last-name,first-name,middle-name,date-of-birth"
      for (i = 0; i < n; i++) {
        if (kind == "soundex")
          print pick(last, nl) "," pick(first, nf) "," substr(pick(middle, nm), 1, 1) "," date() "," \
                (rand() < 0.5 ? "M" : "F")
        else
          print pick(last, nl) "," pick(first, nf) "," pick(middle, nm) "," date()
      }
    }' > "$file"
}

# Seconds of one run, its output read through a pipe.
seconds() {
  local start end
  start=$(date +%s%N)
  "$@" | cat > /dev/null
  end=$(date +%s%N)
  awk -v ns=$((end - start)) 'BEGIN { printf "%.4f", ns / 1e9 }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf '%-4s %-7s %14s %14s %12s %10s\n' entry mode "rows/s 1 thr" "rows/s 2 thr" "vs compute" "2 vs 1"
IFS=, read -ra codes <<< "$entries"
for code in "${codes[@]}"; do
  case $code in
    FL | WI | IL) kind=soundex ;;
    MD | MI | MN) kind=threestate ;;
    *)
      echo "batch_modes: no people are made for $code" >&2
      continue
      ;;
  esac
  make_people "$work/people.csv" "$kind"
  "$zarn" --data "$data" batch "$code" "$work/people.csv" > "$work/computed.csv" || true
  # The computed numbers, and the people with their numbers (the number is
  # the last column and holds no comma).
  awk -F, 'NR == 1 { print "license-number"; next } { print $NF }' "$work/computed.csv" > "$work/numbers.csv"
  cp "$work/computed.csv" "$work/verify.csv"
  declare -A times=()
  for ((r = 0; r < runs; r++)); do
    for jobs in 1 2; do
      times[compute.$jobs]+=" $(seconds "$zarn" --data "$data" batch "$code" --jobs $jobs "$work/people.csv")"
      for mode in decode check; do
        times[$mode.$jobs]+=" $(seconds "$zarn" --data "$data" batch "$code" --mode $mode --jobs $jobs \
          "$work/numbers.csv")"
      done
      times[verify.$jobs]+=" $(seconds "$zarn" --data "$data" batch "$code" --mode verify --jobs $jobs \
        "$work/verify.csv")"
    done
  done
  base=$(tr ' ' '\n' <<< "${times[compute.1]}" | grep . | median)
  for mode in compute decode verify check; do
    one=$(tr ' ' '\n' <<< "${times[$mode.1]}" | grep . | median)
    two=$(tr ' ' '\n' <<< "${times[$mode.2]}" | grep . | median)
    awk -v c="$code" -v m="$mode" -v n="$rows" -v one="$one" -v two="$two" -v base="$base" 'BEGIN {
      printf "%-4s %-7s %14.0f %14.0f %11.2fx %9.2fx\n", c, m, n / one, n / two, one / base, one / two }'
  done
  unset times
done
