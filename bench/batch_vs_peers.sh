#!/usr/bin/env bash
# Times `zarn batch` for Visa numbers and for Social Insurance Numbers against
# Debian's python3-stdnum (its Luhn and SIN checks) and against `cat` of the
# same file, on one generated input of a million numbers, and prints numbers
# per second and the ratios. The targets are figures to read, not a test:
# at least 50 times the numbers per second of the peer, and within 10 times
# the time of cat.
#
# usage: bench/batch_vs_peers.sh [ZARN_BINARY [DATA_DIR]]
#        ZARN_BENCH_ROWS=N changes the number of rows (default 1000000).
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
zarn=${1:-$here/build/zarn}
data=${2:-$here/data}
rows=${ZARN_BENCH_ROWS:-1000000}

if [[ ! -x $zarn ]]; then
  echo "batch_vs_peers: no program at $zarn (build it with make)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same numbers for every contender: 16-digit Visa numbers and 9-digit
# SINs, a tenth of them with a right check digit.
awk -v n="$rows" 'BEGIN {
  srand(1)
  print "credit-card-number" > "'"$work"'/visa.csv"
  print "social-insurance-number" > "'"$work"'/sin.csv"
  for (i = 0; i < n; i++) {
    v = "4"; for (j = 0; j < 15; j++) v = v int(rand() * 10)
    s = "";  for (j = 0; j < 9; j++) s = s int(rand() * 10)
    print v > "'"$work"'/visa.csv"
    print s > "'"$work"'/sin.csv"
  }
}'

now() { date +%s.%N; }

# Seconds taken by a command, its output thrown away.
seconds() {
  local start end
  start=$(now)
  "$@" > /dev/null || true
  end=$(now)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }'
}

# Debian's package goes with Debian's interpreter, which need not be the
# first python3 on PATH.
python=""
have_stdnum() {
  local candidate
  for candidate in /usr/bin/python3 "$(command -v python3 || true)"; do
    if [[ -x $candidate ]] && "$candidate" -c 'import stdnum.luhn, stdnum.ca.sin' 2> /dev/null; then
      python=$candidate
      return 0
    fi
  done
  return 1
}

if ! have_stdnum; then
  if command -v apt-get > /dev/null && { [[ $(id -u) -eq 0 ]] || sudo -n true 2> /dev/null; }; then
    echo "batch_vs_peers: installing python3-stdnum" >&2
    sudo_cmd=""
    [[ $(id -u) -eq 0 ]] || sudo_cmd="sudo -n"
    $sudo_cmd apt-get install -y -q python3-stdnum > /dev/null 2>&1 ||
      { $sudo_cmd apt-get update -q > /dev/null 2>&1 && $sudo_cmd apt-get install -y -q python3-stdnum > /dev/null 2>&1; } ||
      true
  fi
fi
peer=yes
if ! have_stdnum; then
  peer=no
  echo "batch_vs_peers: python3-stdnum is missing and cannot be installed here; the peer is skipped" >&2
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

per_second() { awk -v n="$rows" -v t="$1" 'BEGIN { if (t > 0) printf "%.0f", n / t; else print "inf" }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.1f", a / b; else print "inf" }'; }

threads=$(nproc 2> /dev/null || echo 1)
((threads > 8)) && threads=8
printf '%d numbers per run; zarn batch runs on %d threads (one per processor, at most 8)\n\n' "$rows" "$threads"
printf '%-8s %-22s %10s %16s\n' "input" "contender" "seconds" "numbers/second"
for kind in visa sin; do
  file=$work/$kind.csv
  if [[ $kind == visa ]]; then entry=VS; check=luhn; else entry=SI; check=sin; fi
  t_cat=$(seconds cat "$file")
  t_zarn=$(seconds "$zarn" --data "$data" batch "$entry" "$file")
  printf '%-8s %-22s %10s %16s\n' "$kind" "cat (I/O floor)" "$t_cat" "$(per_second "$t_cat")"
  t_one=$(seconds "$zarn" --data "$data" batch "$entry" --jobs 1 "$file")
  printf '%-8s %-22s %10s %16s\n' "$kind" "zarn batch $entry" "$t_zarn" "$(per_second "$t_zarn")"
  printf '%-8s %-22s %10s %16s\n' "$kind" "  on one thread" "$t_one" "$(per_second "$t_one")"
  if [[ $peer == yes ]]; then
    t_peer=$(seconds "$python" "$work/peer.py" "$check" "$file")
    printf '%-8s %-22s %10s %16s\n' "$kind" "python3-stdnum $check" "$t_peer" "$(per_second "$t_peer")"
    speedup=$(ratio "$t_peer" "$t_zarn")
    printf '         zarn / peer numbers per second: %sx (target at least 50x: %s)\n' "$speedup" \
      "$(awk -v r="$speedup" 'BEGIN { print (r >= 50 ? "met" : "not met") }')"
  fi
  slowdown=$(ratio "$t_zarn" "$t_cat")
  printf '         zarn time / cat time: %sx (target within 10x: %s)\n\n' "$slowdown" \
    "$(awk -v r="$slowdown" 'BEGIN { print (r <= 10 ? "met" : "not met") }')"
done

# Rows that are left out cost about what a good row costs: their messages
# are gathered with the output, so a file of them scales on threads too.
awk -v n="$rows" 'BEGIN {
  print "credit-card-number"
  for (i = 0; i < n; i++) print (i % 2 ? "4111111111111111," i : "4111x")
}' > "$work/refused.csv"
seconds_err() {
  local start end
  start=$(now)
  "$@" > /dev/null 2>&1 || true
  end=$(now)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }'
}
t_good=$(seconds_err "$zarn" --data "$data" batch VS --jobs 1 "$work/visa.csv")
t_one=$(seconds_err "$zarn" --data "$data" batch VS --jobs 1 "$work/refused.csv")
t_all=$(seconds_err "$zarn" --data "$data" batch VS "$work/refused.csv")
printf 'left-out rows: %s s on one thread (good rows %s s), %s s on %d threads: %sx faster\n' \
  "$t_one" "$t_good" "$t_all" "$threads" "$(ratio "$t_one" "$t_all")"

# Peak memory on one record of 64 MiB of commas (refused at the record limit).
if [[ -x /usr/bin/time ]]; then
  peak=$({ echo credit-card-number; head -c 67108864 /dev/zero | tr '\0' ','; echo; } |
    { /usr/bin/time -f '%M' "$zarn" --data "$data" batch VS 2>&1 > /dev/null || true; } | tail -n 1)
  printf 'peak memory on a record of 64 MiB of commas: %s KB\n' "$peak"
fi
