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

from cp437text import build

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCES = ROOT / "tools" / "infotexts"
DATA = ROOT / "data"


def main(argv):
    return build(ROOT, SOURCES, DATA, ".DAT", argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
