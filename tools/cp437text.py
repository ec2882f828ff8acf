"""Converts readable UTF-8 texts into the CP437, CR LF text files in data/.

A source is UTF-8 text with LF line ends. It is written out in code page 437
with CR LF line ends. Only printable ASCII and the small filled square
(U+25A0, byte 254) may be used. A source that would not fit the text box is
refused: a line over 72 columns, a tab, a blank at the end of a line, a
missing final line end, or a result over 32767 bytes.
"""

import sys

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


def build(root, sources, data, extension, argv):
    """Writes data/STEM.EXTENSION for every sources/stem.txt that differs.

    With --check in argv nothing is written; a target that differs from its
    source is reported instead. Gives the exit status: 1 on any fault.
    """
    check_only = "--check" in argv[1:]
    faults = 0
    files = sorted(sources.glob("*.txt"))
    if not files:
        print(f"no sources in {sources}", file=sys.stderr)
        return 1
    for source in files:
        target = data / (source.stem.upper() + extension)
        try:
            converted = convert(source.name, source.read_text(encoding="utf-8"))
        except (ValueError, UnicodeDecodeError) as fault:
            print(fault, file=sys.stderr)
            faults += 1
            continue
        if check_only:
            if not target.exists() or target.read_bytes() != converted:
                print(f"{target.name} differs from {source.name}", file=sys.stderr)
                faults += 1
        elif not target.exists() or target.read_bytes() != converted:
            target.write_bytes(converted)
            print(f"wrote {target.relative_to(root)} ({len(converted)} bytes)")
    return 1 if faults else 0
