#!/usr/bin/env bash
# Times `zarn batch` for every calculator and validator of `zarn list` on
# generated input, against `cat` of the same file (the I/O floor), and for
# Visa numbers and Social Insurance Numbers also against Debian's
# python3-stdnum (its Luhn and SIN checks) when it is installed. Prints rows
# per second and the ratios; the targets are figures to read, not a test: at
# least 50 times the rows per second of the peer, and within 10 times the
# time of cat.
#
# It installs nothing. It needs bash, awk and a built zarn (make); for the
# peer, python3 with the stdnum module (apt-get install python3-stdnum),
# which is skipped with a note when missing.
#
# It fails (status 1) when a run crashes or ends with a status that is no
# result: zarn batch ends with 0, or with 1 when a row gave a marker, a check
# other than PASSED or was refused, which random input does; anything else
# (a usage or file error, a signal) is a failure, and so is any status but 0
# of cat or the peer.
#
# usage: bench/batch_vs_peers.sh [ZARN_BINARY [DATA_DIR]]
#        ZARN_BENCH_ROWS=N changes the number of rows per entry (default 200000).
set -uo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
zarn=${1:-$here/build/zarn}
data=${2:-$here/data}
rows=${ZARN_BENCH_ROWS:-200000}

if [[ ! -x $zarn ]]; then
  echo "batch_vs_peers: no program at $zarn (build it with make)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One line per failed run; the runs are timed in subshells.
: > "$work/failures"
failed() { echo "$1" >> "$work/failures"; }

now() { date +%s.%N; }

# Runs a command, its output thrown away, and prints the seconds it took.
# A status above `ok` (or a signal) is a failure, reported on stderr.
seconds() {
  local ok=$1 start end status
  shift
  start=$(now)
  "$@" > /dev/null 2> "$work/stderr"
  status=$?
  end=$(now)
  if ((status > ok)); then
    echo "batch_vs_peers: FAILED with status $status: $*" >&2
    head -n 5 "$work/stderr" >&2
    failed "$*"
  fi
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }'
}

# The input of an entry: a header of its input fields, as `zarn batch ENTRY
# --help` lists them, and `rows` rows of generated values that fit them.
make_input() {
  local entry=$1 file=$2
  "$zarn" --data "$data" batch "$entry" --help > "$work/help" || return 1
  awk -v n="$rows" '
    /^  --/ {
      name = substr($1, 3)
      match($0, /up to [0-9]+/)
      width[name] = substr($0, RSTART + 6, RLENGTH - 6) + 0
      fields[++count] = name
      if ($0 ~ /Enter here by default/) enter = name
    }
    END {
      srand(7)
      split("SMITH JOHNSON WILLIAMS BROWN JONES GARCIA MILLER DAVIS WILSON ANDERSON", names, " ")
      split("JOHN MARY ROBERT PATRICIA JAMES LINDA MICHAEL BARBARA DAVID ELIZABETH", firsts, " ")
      # The fields that are typed in: the form of a name and a date, the
      # Social Security Number and year of birth, or the one field Enter
      # starts in.
      used = 0
      for (i = 1; i <= count; i++) {
        f = fields[i]
        if (enter == "last-name" && f != "license-number") cols[++used] = f
        else if (enter == "social-security-number" && f != "license-number") cols[++used] = f
      }
      if (used == 0) cols[++used] = enter
      line = cols[1]
      for (i = 2; i <= used; i++) line = line "," cols[i]
      print line
      for (r = 0; r < n; r++) {
        line = ""
        for (i = 1; i <= used; i++) {
          f = cols[i]
          if (f == "last-name") v = names[int(rand() * 10) + 1]
          else if (f == "first-name" || f == "middle-name") v = firsts[int(rand() * 10) + 1]
          else if (f ~ /initial/) v = substr("ABCDEFGHIJKLMNOPQRSTUVWXYZ", int(rand() * 26) + 1, 1)
          else if (f == "date-of-birth") v = sprintf("%02d/%02d/%02d", int(rand() * 12) + 1, int(rand() * 28) + 1, int(rand() * 100))
          else if (f == "sex") v = rand() < 0.5 ? "M" : "F"
          else if (f == "year-of-birth") v = 1920 + int(rand() * 90)
          else if (f == "license-number") {
            v = substr("ABCDEFGHIJKLMNOPQRSTUVWXYZ", int(rand() * 26) + 1, 1)
            for (k = 1; k < width[f] - 1; k++) v = v int(rand() * 10)
          } else {
            # A number: as many digits as the field takes, at most 16.
            digits = width[f] > 16 ? 16 : width[f]
            if (f == "social-insurance-number" || f == "social-security-number") digits = 9
            v = ""
            for (k = 0; k < digits; k++) v = v int(rand() * 10)
          }
          line = line (i > 1 ? "," : "") v
        }
        print line
      }
    }' "$work/help" > "$file"
}

# Debian's package goes with Debian's interpreter, which need not be the
# first python3 on PATH.
python=""
for candidate in /usr/bin/python3 "$(command -v python3 || true)"; do
  if [[ -x $candidate ]] && "$candidate" -c 'import stdnum.luhn, stdnum.ca.sin' 2> /dev/null; then
    python=$candidate
    break
  fi
done
if [[ -z $python ]]; then
  echo "batch_vs_peers: python3-stdnum is not installed; the peer is skipped (apt-get install python3-stdnum)" >&2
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
printf '%d rows per entry; zarn batch runs on %d threads (one per processor, at most 8)\n\n' "$rows" "$threads"
printf '%-22s %-16s %9s %9s %12s %10s\n' "entry" "contender" "seconds" "1 thread" "rows/second" "zarn/cat"
"$zarn" --data "$data" list > "$work/list" || { echo "batch_vs_peers: zarn list failed" >&2; exit 1; }
while IFS=$'\t' read -r text code kind; do
  [[ $kind == information ]] && continue
  file=$work/input.csv
  if ! make_input "$text" "$file"; then
    echo "batch_vs_peers: FAILED to list the fields of $text" >&2
    failed "$text --help"
    continue
  fi
  t_cat=$(seconds 0 cat "$file")
  t_zarn=$(seconds 1 "$zarn" --data "$data" batch "$text" "$file")
  t_one=$(seconds 1 "$zarn" --data "$data" batch "$text" --jobs 1 "$file")
  printf '%-22s %-16s %9s %9s %12s %9sx\n' "$text" "zarn batch $code" "$t_zarn" "$t_one" "$(per_second "$t_zarn")" \
    "$(ratio "$t_zarn" "$t_cat")"
  peer_check=""
  [[ $text == Visa ]] && peer_check=luhn
  [[ $text == "Social Insurance Number" ]] && peer_check=sin
  if [[ -n $peer_check && -n $python ]]; then
    t_peer=$(seconds 0 "$python" "$work/peer.py" "$peer_check" "$file")
    printf '%-22s %-16s %9s %9s %12s   zarn is %sx the peer (target at least 50x)\n' "" "stdnum $peer_check" \
      "$t_peer" "" "$(per_second "$t_peer")" "$(ratio "$t_peer" "$t_zarn")"
  fi
done < "$work/list"
printf '\ncat is the I/O floor; the target for zarn/cat is within 10x.\n'
failures=$(wc -l < "$work/failures")
if ((failures > 0)); then
  echo "batch_vs_peers: $failures run(s) failed" >&2
  exit 1
fi
