#!/usr/bin/env python3
"""Writes the inputs of the batch decode/verify/check fixture and, from the
zarn binary given, what each case gives (tests/cli/BatchModesFixture_test.cpp
holds the program to it).

    make_fixture.py ZARN_BINARY DATA_DIR

Each case's expectation is one file, <case>.want: "exit N\n", "out BYTES\n"
and the standard output, "err BYTES\n" and the standard error."""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

PEOPLE = [
    ("Smith", "John", "Q", "William", "07/15/60", "M"),
    ("Jones", "Mary", "", "Ann", "12/31/99", "F"),
    ("O'Brien", "Sean", "P", "Patrick", "01/02/03", "MALE"),
    ("Lee", "Ann", "B", "", "020570", "female"),
    ("Van Der Berg", "Pieter", "J", "Jan", "11/11/11", "M"),
]

# Rows every number column gets besides the good numbers: faulty numbers,
# text the reader or the conversion refuses, odd line ends.
FAULTY_NUMBERS = [
    b"",
    b"X",
    b"1234567890123456789012345678901234567890",
    b"\"quoted, with a comma\"",
    b"\"with \"\"quotes\"\"\"",
    "中国".encode(),
    b"\xff\xfe",
    "S530\u25a0".encode(),
    "\u00c9\u00e9".encode(),
    b"  spaced  ",
    b"a\"b",
]


def calc(zarn, data, entry, header, rows):
    text = header + "\n" + "".join(r + "\n" for r in rows)
    out = subprocess.run([zarn, "--data", data, "batch", entry], input=text.encode(),
                         capture_output=True, check=False).stdout.decode()
    lines = out.splitlines()[1:]
    return [l.rsplit(",", 1)[1] for l in lines]


def number_rows(good):
    rows = []
    for n in good:
        rows.append(n.encode("utf-8"))
        rows.append(n.replace("-", "").lower().encode("utf-8"))
    rows += FAULTY_NUMBERS
    return rows


def write(name, lines, crlf_at=()):
    body = b""
    for i, line in enumerate(lines):
        body += line + (b"\r\n" if i in crlf_at else b"\n")
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(body)


def main():
    zarn, data = sys.argv[1], sys.argv[2]
    soundex_rows = [f"{p[0]},{p[1]},{p[2]},{p[4]},{p[5]}" for p in PEOPLE]
    three_rows = [f"{p[0]},{p[1]},{p[3]},{p[4]}" for p in PEOPLE]
    inputs = {}
    good = {}
    for e in ("FL", "WI", "IL"):
        good[e] = calc(zarn, data, e, "last-name,first-name,middle-initial,date-of-birth,sex", soundex_rows)
    for e in ("MD", "MI", "MN"):
        good[e] = calc(zarn, data, e, "last-name,first-name,middle-name,date-of-birth", three_rows)
    good["NH"] = calc(zarn, data, "NH", "last-name,first-name,date-of-birth",
                      [f"{p[0]},{p[1]},{p[4]}" for p in PEOPLE]) + ["07SHJ60153", "13SHJ60153", "07SHJ6015?"]
    good["WA"] = calc(zarn, data, "WA", "last-name,first-initial,middle-initial,date-of-birth",
                      [f"{p[0]},{p[1][0]},{p[2]},{p[4]}" for p in PEOPLE]) + ["SMITHJQ40?MN"]
    good["CO"] = ["A123456", "K123456", "1234567"]
    good["NV"] = ["306913578155", "3069135781", "306913578199"]

    # Decode: every decoder, one input each; a header in other words.
    for e, numbers in good.items():
        header = b"License Number" if e == "MD" else b"license-number"
        rows = number_rows(numbers)
        rows.insert(3, b"1,2")  # a row of two fields
        rows.insert(5, b"")  # an empty line
        write(f"decode_{e}.csv", [header] + rows, crlf_at=(2, 4))
    # Check: states with one and with several formats, a province.
    for e in ("FL", "PA", "NL", "WA", "CA"):
        rows = number_rows(good.get(e, ["A1234567", "12345678", "A123456789", "AB123"]))
        rows.insert(2, b"1,2,3")
        write(f"check_{e}.csv", [b"license-number"] + rows)
    # Verify: the person's fields and the number, in several orders.
    verify = {
        "FL": ("last-name,first-name,middle-initial,date-of-birth,sex,license-number",
               [f"{s},{n}" for s, n in zip(soundex_rows, good["FL"])] +
               [f"{soundex_rows[0]},{good['FL'][1]}", f"Smith,,Q,07/15/60,F,{good['FL'][0]}",
                f"Smith,John,Q,13/45/60,M,{good['FL'][0]}", f"Smith,John,QQ,07/15/60,M,{good['FL'][0]}",
                f"\"Smith, Jr\",John,Q,07/15/60,M,{good['FL'][0]}", "Smith,John,Q,07/15/60,M,S530-475-60-2X5",
                "Smith,John,Q,07/15/60,M,S530-475-60-255-0-9", "Smith,John,Q,07/15/60,M,S53",
                "Sm\u00efth,J\u00f6hn,Q,07/15/60,M,S530", "Sm\u4e2dth,John,Q,07/15/60,M,S530",
                "Smith,John,Q,07/15/60,M", "Smith,John,Q,07/15/60,M,S530,extra",
                "Smith,John,Q,07/15/60,M,\xff"]),
        "MD": ("license-number,date-of-birth,middle-name,first-name,last-name",
               [f"{n},{p[4]},{p[3]},{p[1]},{p[0]}" for p, n in zip(PEOPLE, good["MD"])] +
               [f"{good['MD'][1]},07/15/60,William,John,Smith", "S-530,07/15/60,William,John,Smith"]),
        "NH": ("last-name,first-name,date-of-birth,license-number",
               [f"{p[0]},{p[1]},{p[4]},{n}" for p, n in zip(PEOPLE, good["NH"])] +
               ["Smith,John,07/15/60,07SHJ60150", "Smith,John,07/15/60,07SHJ6015?", "Smith,John,07/15/60,"]),
        "WA": ("last-name,first-initial,middle-initial,date-of-birth,license-number",
               [f"{p[0]},{p[1][0]},{p[2]},{p[4]},{n}" for p, n in zip(PEOPLE, good["WA"])] +
               ["Smith,J,Q,07/15/60,SMITHJQ40?MN", "Smith,J,Q,07/15/60,SMITH JQ40AMN"]),
        "NV": ("license-number,social-security-number,year-of-birth",
               ["306913578155,234567890,55", "306913578155,234-56-7890,1955", "306913578199,234567890,55",
                "306913578155,23456789,55", "3069135781,234567890,55"]),
        "CO": ("license-number,year-of-issue",
               ["K123456,1990", "A123456,1990", "K123456,", "K123456,19x0"]),
    }
    for e, (header, rows) in verify.items():
        lines = [header.encode()] + [r.encode("utf-8", "surrogateescape") if isinstance(r, str) else r
                                     for r in rows]
        lines = [l.replace("\xff".encode(), b"\xff") for l in lines]
        write(f"verify_{e}.csv", lines, crlf_at=(1,))
    # Inputs without a double quote, which batch cuts into pieces of lines
    # rather than of records.
    for name in ("decode_FL", "decode_NH", "verify_FL", "check_WA"):
        with open(os.path.join(HERE, name + ".csv"), "rb") as f:
            lines = f.read().split(b"\n")[:-1]
        write(name.replace("_", "_plain_") + ".csv", [l for l in lines if b'"' not in l])
    # Raw input: code page 437 bytes as they stand (0x81 is u with diaeresis,
    # 0xFE the square).
    write("decode_raw_FL.csv", [b"license-number", good["FL"][0].encode(), b"S530\xfe", b"S\x81\x81", b"\xff"])
    write("verify_raw_FL.csv", [b"last-name,first-name,middle-initial,date-of-birth,sex,license-number",
                                b"M\x81ller,John,Q,07/15/60,M,M460-475-60-255",
                                b"Smith,John,Q,07/15/60,M,S530-475-60-25\xfe"])
    write("check_raw_PA.csv", [b"license-number", b"12345678", b"1234\xfe678"])
    # What a quoted field left open does at the end of the input.
    write("check_unclosed_PA.csv", [b"license-number", b"12345678", b"1,2", b"\"unclosed", b"12345678"])
    # Header faults: no number column, a field named twice, a bad header line.
    write("verify_badheader_FL.csv", [b"sex,license-number,Sex", b"M,1,F"])
    write("decode_badheader_FL.csv", [b"\"license-number", b"1"])

    for name in sorted(os.listdir(HERE)):
        if not name.endswith(".csv"):
            continue
        mode, rest = name[:-4].split("_", 1)
        entry = rest.rsplit("_", 1)[-1]
        raw = "raw" in rest
        for fmt in ("csv", "jsonl"):
            words = [zarn, "--data", data, "batch", entry, "--mode", mode, "--format", fmt]
            if raw:
                words.append("--raw")
            words.append(os.path.join(HERE, name))
            run = subprocess.run(words, capture_output=True, check=False, cwd=HERE)
            err = run.stderr.replace(os.path.join(HERE, name).encode(), name.encode())
            with open(os.path.join(HERE, f"{name[:-4]}.{fmt}.want"), "wb") as f:
                f.write(b"exit %d\nout %d\n" % (run.returncode, len(run.stdout)) + run.stdout +
                        b"err %d\n" % len(err) + err)


main()
