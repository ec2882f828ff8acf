#!/usr/bin/env python3
"""Builds help texts data/NAME.HLP from their readable sources.

Each source tools/helptexts/NAME.txt is UTF-8 text with LF line ends. It is
written out as data/NAME.HLP in code page 437 with CR LF line ends, the form
in which the help viewer shows it. The rules are those of the information
texts (make_infotexts.py): printable ASCII and the small filled square
(U+25A0, byte 254) only, at most 72 columns a line, no tab, no blank at the
end of a line, a final line end, at most 32767 bytes.

Only the help files that have a source here are built; the others in data/
are kept as they are.

Usage: tools/make_helptexts.py [--check]
  --check  build nothing; fail when a help file differs from its source.
"""

import pathlib
import sys

from make_infotexts import convert

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCES = ROOT / "tools" / "helptexts"
DATA = ROOT / "data"


def main(argv):
    check_only = "--check" in argv[1:]
    faults = 0
    sources = sorted(SOURCES.glob("*.txt"))
    if not sources:
        print(f"no sources in {SOURCES}", file=sys.stderr)
        return 1
    for source in sources:
        target = DATA / (source.stem.upper() + ".HLP")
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
