#!/usr/bin/env python3
"""Builds help texts data/NAME.HLP from their readable sources.

Each source tools/helptexts/NAME.txt is UTF-8 text with LF line ends. It is
written out as data/NAME.HLP in code page 437 with CR LF line ends, the form
in which the help viewer shows it. The rules are those of the information
texts (see cp437text.py): printable ASCII and the small filled square
(U+25A0, byte 254) only, at most 72 columns a line, no tab, no blank at the
end of a line, a final line end, at most 32767 bytes.

Only the help files that have a source here are built; the others in data/
are kept as they are.

Usage: tools/make_helptexts.py [--check]
  --check  build nothing; fail when a help file differs from its source.
"""

import pathlib
import sys

from cp437text import build

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCES = ROOT / "tools" / "helptexts"
DATA = ROOT / "data"


def main(argv):
    return build(ROOT, SOURCES, DATA, ".HLP", argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
