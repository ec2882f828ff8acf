#!/usr/bin/env bash
# Times `zarn batch` for every entry that computes, on one thread, on two
# and on the default number of threads, against `cat` of the same file
# (the cost of reading the bytes) and, for Visa and the Social Insurance
# Number, against python-stdnum (its Luhn and SIN checks), and prints rows
# per second and the ratios. Each figure is the median of several runs that
# take turns with the runs they are held against, in one run of this script;
# the output of every run is read through a pipe. On two processors:
# taskset -c 0,1 bench/batch_vs_peers.sh (the default is then two threads).
#
# It installs nothing. It needs bash 4.4 or later, awk, sort and cat. It
# uses, when they are there: Debian's python3-stdnum (apt-get install
# python3-stdnum) for the peer, and GNU time (/usr/bin/time, Debian package
# time) for the peak memory of each entry on one thread and on the default
# number of threads. It stops with status 1 when zarn crashes, ends with a
# status other than 0 or 1, or leaves a row without its output line.
#
# The figures are to read, not a test. The targets: on one thread, Visa
# and SIN within 6 times the time of cat, Florida, Wisconsin, Illinois,
# Missouri, New Hampshire and Washington within 15 times, Maryland,
# Michigan and Minnesota within 25 times; on two threads at least 1.8 times
# the rows per second of one; Visa at least 100 times python-stdnum on two
# threads; peak memory under 10 MB on one thread and under 32 MB on eight.
#
# usage: bench/batch_vs_peers.sh [ZARN_BINARY [DATA_DIR]]
#   ZARN_BENCH_ROWS=N     rows of each input (default 1000000)
#   ZARN_BENCH_RUNS=N     timed runs of each contender (default 5)
#   ZARN_BENCH_ENTRIES=.. the entries to time, by code or file name,
#                         separated by commas (default all of them)
#   ZARN_BENCH_INPUTS=DIR keeps the inputs in DIR (visa.csv, florida.csv,
#                         ...) and takes them from there when they are
#                         there, so that other programs can be timed on them
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
zarn=${1:-$here/build/zarn}
data=${2:-$here/data}
rows=${ZARN_BENCH_ROWS:-1000000}
runs=${ZARN_BENCH_RUNS:-5}

if [[ ! -x $zarn ]]; then
  echo "batch_vs_peers: no program at $zarn (build it with make)" >&2
  exit 1
fi
if ((BASH_VERSINFO[0] < 4 || (BASH_VERSINFO[0] == 4 && BASH_VERSINFO[1] < 4))); then
  echo "batch_vs_peers: needs bash 4.4 or later" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The entries: the word that names it to zarn, the file of its input, the
# header, and how the rows are made (see the generator below).
entries=(
  "VS|visa|credit-card-number|card:4:16"
  "MC|mastercard|credit-card-number|card:5:16"
  "DS|discover|credit-card-number|card:6011:16"
  "AX|amex|credit-card-number|card:37:15"
  "Carte Blanche|carteblanche|credit-card-number|card:300:14"
  "DI|dinersclub|credit-card-number|card:36:14"
  "SI|sin|social-insurance-number|digits:9"
  "FL|florida|last-name,first-name,middle-initial,date-of-birth,sex|soundex"
  "WI|wisconsin|last-name,first-name,middle-initial,date-of-birth,sex|soundex"
  "IL|illinois|last-name,first-name,middle-initial,date-of-birth,sex|soundex"
  "MO|missouri|last-name,first-name,middle-initial,date-of-birth,sex|soundex"
  "NH|newhampshire|last-name,first-name,date-of-birth|newhampshire"
  "WA|washington|last-name,first-initial,middle-initial,date-of-birth|washington"
  "MD|maryland|last-name,first-name,middle-name,date-of-birth|threestate"
  "MI|michigan|last-name,first-name,middle-name,date-of-birth|threestate"
  "MN|minnesota|last-name,first-name,middle-name,date-of-birth|threestate"
  "CO|colorado|license-number|colorado"
  "CA|california|license-number|california"
  "NV|nevada|social-security-number,year-of-birth|nevada"
)

wanted() {
  [[ -z ${ZARN_BENCH_ENTRIES:-} ]] && return 0
  local word words
  IFS=, read -ra words <<< "$ZARN_BENCH_ENTRIES"
  for word in "${words[@]}"; do
    [[ ${word,,} == "${1,,}" || ${word,,} == "${2,,}" ]] && return 0
  done
  return 1
}

# Every input from one seeded generator: names from short lists (first
# names that the three-state name list holds and some it does not), a
# quarter of them capitalized as people type them, dates of birth of every
# month and day, card numbers of the brand's first digits and length (a
# tenth of them pass the check by chance).
make_input() {
  local file=$1 header=$2 kind=$3
  awk -v n="$rows" -v file="$file" -v header="$header" -v kind="$kind" '
    function digits(k,   s, j) { s = ""; for (j = 0; j < k; j++) s = s int(rand() * 10); return s }
    function pick(list, count) { return list[1 + int(rand() * count)] }
    function cased(name) { return rand() < 0.25 ? substr(name, 1, 1) tolower(substr(name, 2)) : name }
    function date() {
      return sprintf("%02d/%02d/%02d", 1 + int(rand() * 12), 1 + int(rand() * 28), int(rand() * 100))
    }
    BEGIN {
      srand(1)
      nl = split("SMITH JOHNSON WILLIAMS BROWN JONES GARCIA MILLER DAVIS RODRIGUEZ MARTINEZ HERNANDEZ " \
                 "LOPEZ GONZALEZ WILSON ANDERSON THOMAS TAYLOR MOORE JACKSON MARTIN LEE PEREZ THOMPSON " \
                 "WHITE HARRIS SANCHEZ CLARK RAMIREZ LEWIS ROBINSON WALKER YOUNG ALLEN KING WRIGHT SCOTT " \
                 "OBRIEN", last, " ")
      nf = split("JOHN MARY JAMES PATRICIA ROBERT JENNIFER MICHAEL LINDA WILLIAM ELIZABETH DAVID " \
                 "BARBARA RICHARD SUSAN JOSEPH JESSICA THOMAS SARAH CHARLES KAREN ALBERT ALICE ZELDA " \
                 "XAVIER QUINN YOLANDA OSWALD URSULA IGNATIUS VERA", first, " ")
      nm = split("ANN LEE MARIE JAMES LYNN RAY MAE JOSEPH ELIZABETH EDWARD ROSE LOUISE", middle, " ")
      split(kind, part, ":")
      print header > file
      for (i = 0; i < n; i++) {
        if (part[1] == "card") {
          row = part[2] digits(part[3] - length(part[2]))
        } else if (part[1] == "digits") {
          row = digits(part[2])
        } else if (kind == "soundex") {
          row = cased(pick(last, nl)) "," cased(pick(first, nf)) "," substr(pick(middle, nm), 1, 1) "," \
                date() "," (rand() < 0.5 ? "M" : "F")
        } else if (kind == "threestate") {
          row = cased(pick(last, nl)) "," cased(pick(first, nf)) "," cased(pick(middle, nm)) "," date()
        } else if (kind == "newhampshire") {
          row = cased(pick(last, nl)) "," cased(pick(first, nf)) "," date()
        } else if (kind == "washington") {
          row = cased(pick(last, nl)) "," substr(pick(first, nf), 1, 1) "," substr(pick(middle, nm), 1, 1) \
                "," date()
        } else if (kind == "colorado") {
          row = sprintf("%c", 65 + int(rand() * 26)) digits(6)
        } else if (kind == "california") {
          row = sprintf("%c", 65 + int(rand() * 26)) digits(7)
        } else if (kind == "nevada") {
          row = digits(3) "-" digits(2) "-" digits(4) "," (1920 + int(rand() * 86))
        }
        print row > file
      }
    }'
}

# Debian's package goes with Debian's interpreter, which need not be the
# first python3 on PATH.
python=""
for candidate in /usr/bin/python3 "$(command -v python3 || true)"; do
  if [[ -n $candidate && -x $candidate ]] && "$candidate" -c 'import stdnum.luhn, stdnum.ca.sin' 2> /dev/null; then
    python=$candidate
    break
  fi
done
if [[ -z $python ]]; then
  echo "batch_vs_peers: python-stdnum is not installed (Debian: python3-stdnum); the peer is left out" >&2
fi
cat > "$work/peer.py" << 'PY'
import sys
from stdnum import luhn
from stdnum.ca import sin

check = luhn.is_valid if sys.argv[1] == "luhn" else sin.is_valid
out = sys.stdout.write
with open(sys.argv[2]) as f:
    out(next(f).strip() + ",checksum-validation\n")
    for line in f:
        number = line.strip()
        out(number + (",PASSED\n" if check(number) else ",FAILED\n"))
PY

have_time=no
if [[ -x /usr/bin/time ]] && /usr/bin/time -v true > /dev/null 2>&1; then have_time=yes; fi
if [[ $have_time == no ]]; then
  echo "batch_vs_peers: GNU time (/usr/bin/time) is not installed; peak memory is left out" >&2
fi

default_jobs=$(nproc 2> /dev/null || echo 1)
((default_jobs > 8)) && default_jobs=8
thread_counts=(1 2)
((default_jobs > 2)) && thread_counts+=("$default_jobs")

# Runs zarn once, its output in a file: the status must be 0 or 1 and every
# row must have its line. Sets peak (KB, or "-") when GNU time is there.
check_run() {
  local entry=$1 file=$2 jobs=$3 status=0 lines
  local run=("$zarn" --data "$data" batch "$entry" --jobs "$jobs" "$file")
  [[ $have_time == yes ]] && run=(/usr/bin/time -v -o "$work/time" "${run[@]}")
  "${run[@]}" > "$work/out" 2> "$work/err" || status=$?
  if ((status > 1)); then
    echo "batch_vs_peers: zarn batch $entry --jobs $jobs ended with status $status:" >&2
    head -n 5 "$work/err" >&2
    exit 1
  fi
  lines=$(wc -l < "$work/out")
  if ((lines != rows + 1)); then
    echo "batch_vs_peers: zarn batch $entry --jobs $jobs gave $lines lines for $rows rows:" >&2
    head -n 5 "$work/err" >&2
    exit 1
  fi
  peak=-
  if [[ $have_time == yes ]]; then
    peak=$(awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }' "$work/time")
  fi
}

# Seconds of one run, its standard output read through a pipe (as the
# program that takes it would read it) and thrown away; a status other than
# 0 or 1 ends the script.
seconds() {
  local start end status
  start=$EPOCHREALTIME
  set +e
  "$@" 2> /dev/null | cat > /dev/null
  status=${PIPESTATUS[0]}
  set -e
  end=$EPOCHREALTIME
  if ((status > 1)); then
    echo "batch_vs_peers: $* ended with status $status" >&2
    exit 1
  fi
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }'
}

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.1f", a / b; else print "inf" }'; }
ratio2() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.3f", a / b; else print "inf" }'; }
per_second() { awk -v n="$rows" -v t="$1" 'BEGIN { if (t > 0) printf "%.0f", n / t; else print "inf" }'; }

# The processors this script may run on (all of them, or those taskset
# gave it), so that a pinned run says so.
processors=$(nproc 2> /dev/null || echo 1)
cpu_list=$(awk '/^Cpus_allowed_list/ { print $2 }' /proc/self/status 2> /dev/null || true)
printf '%d rows per input; median of %d runs each, taking turns with cat, the other thread counts (and the peer); default threads: %d\n' \
  "$rows" "$runs" "$default_jobs"
printf 'on %d processor(s)%s\n' "$processors" "${cpu_list:+ ($cpu_list)}"

# How long one thread takes for the same short Visa batch on each of those
# processors, the fastest and the slowest: on a shared or virtual machine
# they can differ a good deal, and a second thread on a slower processor
# then adds less than a first thread's rate. Needs taskset (util-linux).
processor_speeds() {
  [[ -n $cpu_list ]] && command -v taskset > /dev/null || return 0
  local sample=$work/speed.csv sample_rows=200000 cpus=() part cpu r start t best
  local fastest="" slowest="" fast_cpu="" slow_cpu=""
  rows=$sample_rows make_input "$sample" credit-card-number card:4:16
  IFS=, read -ra parts <<< "$cpu_list"
  for part in "${parts[@]}"; do
    if [[ $part == *-* ]]; then
      for ((cpu = ${part%-*}; cpu <= ${part#*-}; cpu++)); do cpus+=("$cpu"); done
    else
      cpus+=("$part")
    fi
  done
  for cpu in "${cpus[@]}"; do
    best=""
    for ((r = 0; r < 3; r++)); do
      start=$EPOCHREALTIME
      taskset -c "$cpu" "$zarn" --data "$data" batch VS --jobs 1 "$sample" > /dev/null 2>&1 || true
      t=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.4f", b - a }')
      [[ -z $best ]] || awk -v t="$t" -v b="$best" 'BEGIN { exit !(t < b) }' && best=$t
    done
    if [[ -z $fastest ]] || awk -v t="$best" -v b="$fastest" 'BEGIN { exit !(t < b) }'; then
      fastest=$best fast_cpu=$cpu
    fi
    if [[ -z $slowest ]] || awk -v t="$best" -v b="$slowest" 'BEGIN { exit !(t > b) }'; then
      slowest=$best slow_cpu=$cpu
    fi
  done
  rm -f "$sample"
  awk -v n="$sample_rows" -v f="$fastest" -v s="$slowest" -v fc="$fast_cpu" -v sc="$slow_cpu" 'BEGIN {
    printf "one thread of %d Visa rows: %.1f ms on the fastest processor (%s), %.1f ms on the slowest (%s)\n",
      n, f * 1000, fc, s * 1000, sc }'
}
processor_speeds
printf '\n'
printf '%-14s %7s %12s %8s %10s %9s\n' entry threads rows/s "x cat" "x stdnum" "peak KB"
for row in "${entries[@]}"; do
  IFS='|' read -r entry name header kind <<< "$row"
  wanted "$entry" "$name" || continue
  if [[ -n ${ZARN_BENCH_INPUTS:-} ]]; then
    mkdir -p "$ZARN_BENCH_INPUTS"
    file=$ZARN_BENCH_INPUTS/$name.csv
    [[ -f $file && $(wc -l < "$file") -eq $((rows + 1)) ]] || make_input "$file" "$header" "$kind"
  else
    file=$work/$name.csv
    make_input "$file" "$header" "$kind"
  fi
  peer_check=""
  [[ $entry == VS ]] && peer_check=luhn
  [[ $entry == SI ]] && peer_check=sin
  [[ -z $python ]] && peer_check=""
  for jobs in "${thread_counts[@]}"; do
    peaks[$jobs]=-
    if ((jobs == 1 || jobs == default_jobs)); then
      check_run "$entry" "$file" "$jobs"
      peaks[$jobs]=$peak
    fi
  done
  # Each round runs cat, every thread count and the peer once, so that the
  # ratio to one thread is taken between runs a moment apart.
  declare -A zarn_times=()
  cat_times=()
  peer_times=()
  for ((r = 0; r < runs; r++)); do
    cat_times+=("$(seconds cat "$file")")
    for jobs in "${thread_counts[@]}"; do
      zarn_times[$jobs]+=" $(seconds "$zarn" --data "$data" batch "$entry" --jobs "$jobs" "$file")"
    done
    [[ -n $peer_check ]] && peer_times+=("$(seconds "$python" "$work/peer.py" "$peer_check" "$file")")
  done
  t_cat=$(median "${cat_times[@]}")
  read -ra one_times <<< "${zarn_times[1]}"
  for jobs in "${thread_counts[@]}"; do
    read -ra times <<< "${zarn_times[$jobs]}"
    t_zarn=$(median "${times[@]}")
    versus_peer=-
    [[ -n $peer_check ]] && versus_peer=$(ratio "$(median "${peer_times[@]}")" "$t_zarn")
    printf '%-14s %7s %12s %8s %10s %9s' "$name" "$jobs" "$(per_second "$t_zarn")" "$(ratio "$t_zarn" "$t_cat")" \
      "$versus_peer" "${peaks[$jobs]}"
    if [[ $jobs != 1 ]]; then
      speedups=()
      for ((r = 0; r < runs; r++)); do speedups+=("$(ratio2 "${one_times[r]}" "${times[r]}")"); done
      printf '   %.1fx one thread' "$(median "${speedups[@]}")"
    fi
    printf '\n'
  done
  unset zarn_times
  [[ -z ${ZARN_BENCH_INPUTS:-} ]] && rm -f "$file"
done
printf '\nx cat: zarn time / cat time; x stdnum: python-stdnum time / zarn time.\n'
