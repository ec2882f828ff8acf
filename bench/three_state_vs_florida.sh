#!/usr/bin/env bash
# Times `zarn batch` on one thread for Maryland (the three-state calculator,
# which looks first names up in MDMIMN.DAT) against Florida on the same
# names and dates, in the same run, and prints rows per second, the ratio
# of the times and the peak memory of each. The targets are figures to
# read, not a test: Maryland within 5 times Florida's time, and a batch run
# under 10 MB of peak memory.
#
# usage: bench/three_state_vs_florida.sh [ZARN_BINARY [DATA_DIR]]
#        ZARN_BENCH_ROWS=N changes the number of rows (default 1000000),
#        ZARN_BENCH_RUNS=N the timed runs of each (default 3; the median counts).
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
zarn=${1:-$here/build/zarn}
data=${2:-$here/data}
rows=${ZARN_BENCH_ROWS:-1000000}
runs=${ZARN_BENCH_RUNS:-3}

if [[ ! -x $zarn ]]; then
  echo "three_state_vs_florida: no program at $zarn (build it with make)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same people for both entries: names from short lists (first names that
# the name list holds and some it does not), dates of birth from 1920 to
# 2005; Florida's rows add the middle initial and the sex.
awk -v n="$rows" -v fl="$work/fl.csv" -v md="$work/md.csv" 'BEGIN {
  srand(1)
  split("SMITH JOHNSON WILLIAMS BROWN JONES GARCIA MILLER DAVIS RODRIGUEZ MARTINEZ HERNANDEZ LOPEZ " \
        "GONZALEZ WILSON ANDERSON THOMAS TAYLOR MOORE JACKSON MARTIN LEE PEREZ THOMPSON WHITE " \
        "HARRIS SANCHEZ CLARK RAMIREZ LEWIS ROBINSON WALKER YOUNG ALLEN KING WRIGHT SCOTT OBRIEN", last, " ")
  split("JOHN MARY JAMES PATRICIA ROBERT JENNIFER MICHAEL LINDA WILLIAM ELIZABETH DAVID BARBARA " \
        "RICHARD SUSAN JOSEPH JESSICA THOMAS SARAH CHARLES KAREN ALBERT ALICE ZELDA XAVIER QUINN " \
        "YOLANDA OSWALD URSULA IGNATIUS VERA", first, " ")
  split("ANN LEE MARIE JAMES LYNN RAY MAE JOSEPH ELIZABETH EDWARD ROSE LOUISE", middle, " ")
  nl = length(last); nf = length(first); nm = length(middle)
  print "last-name,first-name,middle-initial,date-of-birth,sex" > fl
  print "last-name,first-name,middle-name,date-of-birth" > md
  for (i = 0; i < n; i++) {
    l = last[1 + int(rand() * nl)]
    f = first[1 + int(rand() * nf)]
    m = middle[1 + int(rand() * nm)]
    date = sprintf("%02d/%02d/%02d", 1 + int(rand() * 12), 1 + int(rand() * 28), int(rand() * 100))
    sex = rand() < 0.5 ? "M" : "F"
    print l "," f "," substr(m, 1, 1) "," date "," sex > fl
    print l "," f "," m "," date > md
  }
}'

now() { date +%s.%N; }

# Seconds taken by one run on one thread, its output thrown away.
seconds() {
  local start end
  start=$(now)
  "$zarn" --data "$data" batch "$1" --jobs 1 "$2" > /dev/null || true
  end=$(now)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }'
}

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
per_second() { awk -v n="$rows" -v t="$1" 'BEGIN { if (t > 0) printf "%.0f", n / t; else print "inf" }'; }

# Peak memory, as the system counts it for the whole process, when GNU
# time is there to count it.
have_time=no
if [[ -x /usr/bin/time ]] && /usr/bin/time -v true > /dev/null 2>&1; then have_time=yes; fi
name() { [[ $1 == FL ]] && echo Florida || echo Maryland; }

# Each entry once untimed, checking that it computes every row (the figures
# of a run that stopped early would mean nothing) and taking its peak memory.
declare -A peak
for entry in FL MD; do
  file=$work/${entry,,}.csv
  run=("$zarn" --data "$data" batch "$entry" --jobs 1 "$file")
  [[ $have_time == yes ]] && run=(/usr/bin/time -v -o "$work/time" "${run[@]}")
  lines=$({ "${run[@]}" 2> "$work/err" || true; } | wc -l)
  if ((lines != rows + 1)); then
    echo "three_state_vs_florida: $(name "$entry") gave $lines lines for $rows rows:" >&2
    head -n 5 "$work/err" >&2
    exit 1
  fi
  if [[ $have_time == yes ]]; then
    peak[$entry]=$(awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }' "$work/time")
  fi
done

# The runs alternate, so that a machine that speeds up or slows down during
# the run touches both alike.
fl_times=()
md_times=()
for ((r = 0; r < runs; r++)); do
  fl_times+=("$(seconds FL "$work/fl.csv")")
  md_times+=("$(seconds MD "$work/md.csv")")
done
t_fl=$(median "${fl_times[@]}")
t_md=$(median "${md_times[@]}")

printf '%d rows per run, one thread, median of %d runs\n\n' "$rows" "$runs"
printf '%-10s %10s %14s\n' "entry" "seconds" "rows/second"
printf '%-10s %10s %14s\n' "Florida" "$t_fl" "$(per_second "$t_fl")"
printf '%-10s %10s %14s\n' "Maryland" "$t_md" "$(per_second "$t_md")"
ratio=$(awk -v a="$t_md" -v b="$t_fl" 'BEGIN { if (b > 0) printf "%.1f", a / b; else print "inf" }')
printf '\nMaryland time / Florida time: %sx (target within 5x: %s)\n' "$ratio" \
  "$(awk -v r="$ratio" 'BEGIN { print (r <= 5 ? "met" : "not met") }')"

if [[ $have_time == yes ]]; then
  printf '\n%-10s %16s\n' "entry" "peak memory"
  for entry in FL MD; do
    printf '%-10s %13s KB (target under 10 MB: %s)\n' "$(name "$entry")" "${peak[$entry]}" \
      "$(awk -v k="${peak[$entry]}" 'BEGIN { print (k < 10240 ? "met" : "not met") }')"
  done
else
  printf '\npeak memory: skipped, /usr/bin/time (GNU time, with -v) is not installed\n'
fi
