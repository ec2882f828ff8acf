#!/usr/bin/env python3
"""Builds the information texts data/XX.DAT from their readable sources.

Each source tools/infotexts/XX.txt is UTF-8 text with LF line ends. It is
written out as data/XX.DAT in code page 437 with CR LF line ends, the form in
which the program shows it. Only printable ASCII and the small filled square
(U+25A0, byte 254) may be used. The tool refuses a source that would not fit
the text box: a line over 72 columns, a tab, a blank at the end of a line, a
missing final line end, or a result over 32767 bytes.

Usage: tools/make_infotexts.py [--check]
  --check  build nothing; fail when a data file differs from its source.
"""

import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCES = ROOT / "tools" / "infotexts"
DATA = ROOT / "data"

MAX_COLUMNS = 72
MAX_BYTES = 32767
EXTRA_CHARACTERS = {"\u25a0": 254}  # small filled square


def convert(name, text):
    """Gives the CP437 bytes with CR LF line ends; raises ValueError on a fault."""
    if not text.endswith("\n"):
        raise ValueError(f"{name}: the last line has no line end")
    out = bytearray()
    for number, line in enumerate(text[:-1].split("\n"), start=1):
        where = f"{name} line {number}"
        if len(line) > MAX_COLUMNS:
            raise ValueError(f"{where}: {len(line)} columns, at most {MAX_COLUMNS}")
        if line != line.rstrip(" "):
            raise ValueError(f"{where}: blank at the end of the line")
        for ch in line:
            if ch in EXTRA_CHARACTERS:
                out.append(EXTRA_CHARACTERS[ch])
            elif " " <= ch <= "~":
                out.append(ord(ch))
            else:
                raise ValueError(f"{where}: character U+{ord(ch):04X} is not allowed")
        out += b"\r\n"
    if len(out) > MAX_BYTES:
        raise ValueError(f"{name}: {len(out)} bytes, at most {MAX_BYTES}")
    return bytes(out)


def main(argv):
    check_only = "--check" in argv[1:]
    faults = 0
    sources = sorted(SOURCES.glob("*.txt"))
    if not sources:
        print(f"no sources in {SOURCES}", file=sys.stderr)
        return 1
    for source in sources:
        target = DATA / (source.stem.upper() + ".DAT")
        try:
            data = convert(source.name, source.read_text(encoding="utf-8"))
        except (ValueError, UnicodeDecodeError) as fault:
            print(fault, file=sys.stderr)
            faults += 1
            continue
        if check_only:
            if not target.exists() or target.read_bytes() != data:
                print(f"{target.name} differs from {source.name}", file=sys.stderr)
                faults += 1
        elif not target.exists() or target.read_bytes() != data:
            target.write_bytes(data)
            print(f"wrote {target.relative_to(ROOT)} ({len(data)} bytes)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
