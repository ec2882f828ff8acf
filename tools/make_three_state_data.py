#!/usr/bin/env python3
"""Builds data/MDMIMN.DAT and data/THREE.DAT from the readable tables in
tools/three-state/ (first-names.txt and month-day-codes.txt).

MDMIMN.DAT: line k holds the name beginning whose code is k (27 to 999);
lines 1 to 26 hold the letters A to Z. CR LF line ends.
THREE.DAT: 12 records of 32 little-endian signed 16-bit codes, days 0 to 31;
day 0 and the days a month does not have hold 0.

Usage: tools/make_three_state_data.py [--check]
With --check nothing is written; the exit status is 1 when a committed file
differs from what the tables give.
"""

import os
import re
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE_DIR = os.path.join(ROOT, "tools", "three-state")
DATA_DIR = os.path.join(ROOT, "data")

FIRST_CODE = 27
LAST_CODE = 999
MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun",
          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
MONTH_DAYS = [31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"


class TableError(Exception):
    pass


def table_lines(name):
    """The non-comment, non-blank lines of a table file, with line numbers."""
    path = os.path.join(SOURCE_DIR, name)
    with open(path, encoding="ascii") as f:
        for number, line in enumerate(f, 1):
            text = line.strip()
            if text and not text.startswith("#"):
                yield number, text


def put(codes, code, name, where):
    if not FIRST_CODE <= code <= LAST_CODE:
        raise TableError(f"{where}: code {code} of {name} out of range")
    if code in codes:
        raise TableError(f"{where}: code {code} given twice ({codes[code]}, {name})")
    if not re.fullmatch("[A-Z]+", name):
        raise TableError(f"{where}: {name!r} is not a name in capitals")
    codes[code] = name


def expand_block(text, expected_start, codes, where):
    """Expands "AA 28 ... AK 38, AL 39, ..." into codes; gives the code after
    the last one. The codes of a block must follow each other without gaps."""
    next_code = expected_start
    for item in text.split(","):
        item = item.strip()
        m = re.fullmatch(r"([A-Z]+) (\d+)(?: \.\.\. ([A-Z]+) (\d+))?", item)
        if not m:
            raise TableError(f"{where}: cannot read {item!r}")
        first, first_code = m.group(1), int(m.group(2))
        if first_code != next_code:
            raise TableError(f"{where}: {first} has {first_code}, expected {next_code}")
        if m.group(3) is None:
            put(codes, first_code, first, where)
            next_code = first_code + 1
            continue
        last, last_code = m.group(3), int(m.group(4))
        if len(first) != len(last) or first[:-1] != last[:-1]:
            raise TableError(f"{where}: {first} ... {last} is not a run of last letters")
        a, z = ALPHABET.index(first[-1]), ALPHABET.index(last[-1])
        if z - a != last_code - first_code or z < a:
            raise TableError(f"{where}: {first} {first_code} ... {last} {last_code} does not count one per letter")
        for k in range(a, z + 1):
            put(codes, first_code + k - a, first[:-1] + ALPHABET[k], where)
        next_code = last_code + 1
    return next_code


def first_name_codes():
    bases = {}
    blocks = {}
    for number, text in table_lines("first-names.txt"):
        where = f"first-names.txt:{number}"
        m = re.fullmatch(r"BASE ([A-Z]) (\d+)", text)
        if m:
            bases[m.group(1)] = int(m.group(2))
            continue
        m = re.fullmatch(r"BLOCK ([A-Z]): (.*)", text)
        if m:
            blocks[m.group(1)] = (m.group(2), where)
            continue
        raise TableError(f"{where}: cannot read {text!r}")
    if sorted(bases) != list(ALPHABET):
        raise TableError("first-names.txt: every letter needs one BASE line")

    codes = {}
    for letter in ALPHABET:
        base = bases[letter]
        put(codes, base, letter, f"BASE {letter}")
        if letter in blocks:
            text, where = blocks[letter]
            end = expand_block(text, base + 1, codes, where)
        else:
            for k, second in enumerate(ALPHABET, 1):
                put(codes, base + k, letter + second, f"BASE {letter}")
            end = base + 27
        following = ALPHABET.index(letter) + 1
        limit = bases[ALPHABET[following]] if following < 26 else LAST_CODE + 1
        if end != limit:
            raise TableError(f"letter {letter}: range ends at {end - 1}, next letter starts at {limit}")
    missing = [k for k in range(FIRST_CODE, LAST_CODE + 1) if k not in codes]
    if missing:
        raise TableError(f"first-names.txt: no name for codes {missing[:10]}")
    return codes


def month_day_codes():
    months = {}
    for number, text in table_lines("month-day-codes.txt"):
        where = f"month-day-codes.txt:{number}"
        fields = text.split()
        if fields[0] not in MONTHS or fields[0] in months:
            raise TableError(f"{where}: unknown or repeated month {fields[0]!r}")
        month = MONTHS.index(fields[0])
        days = fields[1:]
        if len(days) != MONTH_DAYS[month]:
            raise TableError(f"{where}: {len(days)} codes for a month of {MONTH_DAYS[month]} days")
        values = []
        for d in days:
            if not re.fullmatch(r"\d{3}", d):
                raise TableError(f"{where}: {d!r} is not a three-digit code")
            values.append(int(d))
        if any(b <= a for a, b in zip(values, values[1:])):
            raise TableError(f"{where}: codes do not rise from day to day")
        months[fields[0]] = values
    if len(months) != 12:
        raise TableError("month-day-codes.txt: twelve months are needed")
    return [months[m] for m in MONTHS]


def name_list_bytes(codes):
    lines = list(ALPHABET) + [codes[k] for k in range(FIRST_CODE, LAST_CODE + 1)]
    return "".join(line + "\r\n" for line in lines).encode("ascii")


def month_day_bytes(months):
    out = bytearray()
    for values in months:
        record = [0] + values + [0] * (31 - len(values))
        out += struct.pack("<32h", *record)
    return bytes(out)


def main(argv):
    check = "--check" in argv[1:]
    try:
        outputs = {
            "MDMIMN.DAT": name_list_bytes(first_name_codes()),
            "THREE.DAT": month_day_bytes(month_day_codes()),
        }
    except TableError as e:
        print(f"make_three_state_data: {e}", file=sys.stderr)
        return 2
    status = 0
    for name, data in outputs.items():
        path = os.path.join(DATA_DIR, name)
        if check:
            try:
                with open(path, "rb") as f:
                    same = f.read() == data
            except OSError:
                same = False
            if not same:
                print(f"{path} differs from the tables", file=sys.stderr)
                status = 1
        else:
            with open(path, "wb") as f:
                f.write(data)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
