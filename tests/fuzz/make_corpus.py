#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into corpus/<target>/.

Each seed is a typical input of its target in the format the target's source
describes; the fuzzers grow their own corpora from these.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "data")

# The calculator and validator entries in list order, as compute_steps numbers them.
ENTRIES = ["California", "Colorado", "Florida", "Illinois", "Maryland", "Michigan", "Minnesota",
           "Missouri", "Nevada", "New Hampshire", "Washington", "Wisconsin", "AMEX", "Carte Blanche",
           "Diners Club", "Discover", "MasterCard", "Visa", "Social Insurance Number (Canada)"]
KEEP = "\x7f"
NO_FIELD = 0xFF
NEXT_SCREEN = 0xFE


def rounds(*items):
    """items: (focus, [six texts]) pairs, or an entry name to switch screens to."""
    out = b""
    for item in items:
        if isinstance(item, str):
            out += bytes([NEXT_SCREEN, ENTRIES.index(item)])
            continue
        focus, texts = item
        assert len(texts) == 6
        out += bytes([focus]) + "".join(t + "\n" for t in texts).encode("latin-1")
    return out


def steps(entry, *items, widths=(0, 0, 0, 0, 0, 0)):
    return bytes([ENTRIES.index(entry)]) + bytes(widths) + rounds(*items)


COMPUTE_STEPS = {
    "california": steps("California", (1, ["", "N1234567", "", "", "", ""]),
                        (1, ["", "a7654321", KEEP, KEEP, "", ""])),
    "colorado": steps("Colorado", (1, ["", "C123456", "", "", "", ""]),
                      (2, ["", KEEP, "1990", "", "", ""])),
    "florida": steps("Florida", (0, ["SMITH", "JOHN", "Q", "01/02/60", "M", ""]),
                     (3, [KEEP, KEEP, KEEP, "123160", "F", KEEP])),
    "illinois": steps("Illinois", (0, ["o'brien", "mary", "", "12/31/99", "F", ""])),
    "maryland": steps("Maryland", (0, ["SMITH", "ROBERT", "JAMES", "07/04/76", "", ""])),
    "michigan": steps("Michigan", (3, ["JONES", "ANN", "", "02/29/48", "", ""])),
    "minnesota": steps("Minnesota", (0, ["LEE", "ZEBEDIAH", "Q", "00/00/00", "", ""])),
    "missouri": steps("Missouri", (0, ["MILLER", "SUE", "K", "03/15/71", "F", ""]),
                      (4, [KEEP, KEEP, KEEP, KEEP, "M", KEEP])),
    "nevada": steps("Nevada", (1, ["", "123456789", "60", "", "", ""]),
                    (3, ["", "", "", "0012345678", "", ""])),
    "new_hampshire": steps("New Hampshire", (1, ["", "SMITH", "JOHN", "01/02/60", "", ""])),
    "washington": steps("Washington", (0, ["DOE", "J", "Q", "05/17/65", "", ""]),
                        (4, ["", "", "", "", "DOE**JQ435\xfeNK", ""])),
    "wisconsin": steps("Wisconsin", (0, ["WASHINGTON", "GEORGE", "", "02/22/32", "M", ""])),
    "amex": steps("AMEX", (1, ["", "3782-822463-10005", "", "", "", ""])),
    "carte_blanche": steps("Carte Blanche", (1, ["", "3000 0000 0000 04", "", "", "", ""])),
    "diners": steps("Diners Club", (1, ["", "30569309025904", "", "", "", ""])),
    "discover": steps("Discover", (1, ["", "6011111111111117", "", "", "", ""])),
    "mastercard": steps("MasterCard", (1, ["", "5555-5555-5555-4444", "", "", "", ""])),
    "visa": steps("Visa", (1, ["", "4111 1111 1111 1111", "", "", "", ""]),
                  (1, ["", "4111-1111-111", "", "", "", ""])),
    "sin": steps("Social Insurance Number (Canada)", (1, ["", "046 454 286", "", "", "", ""])),
    "three_screens": steps("Maryland", (0, ["SMITH", "ROBERT", "", "07/04/76", "", ""]), "Missouri",
                           (0, ["MILLER", "SUE", "K", "03/15/71", "F", ""]), "Michigan",
                           (0, ["JONES", "ANN", "", "02/29/48", "", ""])),
    "no_focus": steps("Florida", (NO_FIELD, ["", "", "", "", "", ""]), widths=(1, 1, 1, 1, 1, 1)),
}


def key_chunks(utf8, esc_ms, *chunks):
    """chunks: (milliseconds since the last chunk, bytes); empty bytes make a pause."""
    out = bytes([(esc_ms - 1) << 1 | (1 if utf8 else 0)])
    for ms, data in chunks:
        assert len(data) < 256 and ms < 256
        out += bytes([len(data), ms]) + data
    return out


KEY_PARSER = {
    "arrows_and_keys": key_chunks(True, 25, (0, b"\x1b[A\x1b[B\x1b[1;5C\x1bOD\x1b[H\x1b[4~"),
                                  (5, b"\x1b[3~\x1b[5~\x1b[6~")),
    "function_keys": key_chunks(True, 25, (0, b"\x1bOP\x1bOQ\x1b[15~\x1b[24~\x1b[[A\x1b[[E")),
    "lone_esc": key_chunks(True, 25, (0, b"\x1b"), (30, b""), (0, b"a\x1b"), (40, b"")),
    "alt_and_ctrl": key_chunks(False, 50, (0, b"\x1bx\x01\x08\x09\x0d\x1b[27;5;109~\x1b[109;5u")),
    "mouse": key_chunks(True, 25, (0, b"\x1b[<0;10;5M\x1b[<0;10;5m"), (100, b"\x1b[<0;10;5M\x1b[<0;10;5m"),
                        (0, b"\x1b[M !!\x1b[M#!!\x1b[<64;3;3M")),
    "text": key_chunks(True, 25, (0, "Smith é ░▒▓".encode("utf-8")), (1, b"\xe2\x96"), (1, b"\x91\xc3")),
    "latin1": key_chunks(False, 25, (0, b"caf\xe9 \xb0\xff")),
    "paste": key_chunks(True, 25, (0, b"\x1b[200~@\n\x1e\rANSI 636010\x1b[A\x1b[201~x"), (0, b"\x1b[200~ab"),
                        (60, b"c\x1b[20"), (1, b"1~"), (0, b"\x1b[200~unended"), (90, b"")),
}


def payload(file_type, iin, version, subfiles, jurisdiction_version=0):
    """A payload laid out as the card design lays it out; subfiles: (type, [elements])."""
    header = "@\n\x1e\r" + file_type + iin + "%02d" % version
    if version >= 2:
        header += "%02d" % jurisdiction_version
    header += "%02d" % len(subfiles)
    bodies = [kind + "\n".join(elements) + "\r" for kind, elements in subfiles]
    offset = len(header) + 10 * len(subfiles)
    designators = ""
    for (kind, _), body in zip(subfiles, bodies):
        designators += "%s%04d%04d" % (kind, offset, len(body))
        offset += len(body)
    return (header + designators + "".join(bodies)).encode("latin-1")


STANDARD_EXAMPLE = payload("ANSI ", "636000", 9, [
    ("DL", ["DAQT64235789", "DCSSAMPLE", "DDEN", "DACMICHAEL", "DDFN", "DADJOHN", "DDGN", "DCUJR", "DCAD", "DCBK",
            "DCDPH", "DBD06062019", "DBB06061986", "DBA12102024", "DBC1", "DAU068 in", "DAYBRO",
            "DAG2300 WEST BROAD STREET", "DAIRICHMOND", "DAJVA", "DAK232690000  ", "DCF2424244747474786102204",
            "DCGUSA", "DCK123456789", "DDAF", "DDB06062018", "DDC06062020", "DDD1"]),
    ("ZV", ["ZVA01"])])

PAYLOAD_READER = {
    "standard_v09": STANDARD_EXAMPLE,
    "wedge_cr": STANDARD_EXAMPLE.replace(b"\n", b"\r"),
    "no_record_separator": STANDARD_EXAMPLE.replace(b"\x1e", b""),
    "no_control_characters": bytes(b for b in STANDARD_EXAMPLE if b >= 0x20),
    "v01_full_name": payload("ANSI ", "636000", 1, [
        ("DL", ["DAQ0123456789ABC", "DAAPUBLIC,JOHN,Q", "DAJVA", "DAK123459999  ", "DBA20011201", "DBB19761123",
                "DBCM", "DBD19961201"]), ("ZV", ["ZVAJURISDICTIONDEFINEDELEMENT"])]),
    "v01_aamva": payload("AAMVA", "636003", 1, [
        ("DL", ["DAQK-134-123-145-103", "DAAJOHNSON,JACK,,3RD", "DAJMD", "DBA20170209", "DBB19910209", "DBC1"])]),
    "v02_given_names": payload("ANSI ", "636045", 2, [
        ("DL", ["DAQSAMPLMJ320QD", "DCSSAMPLE", "DCTMICHAEL,JOHN", "DBB11041968", "DBC1"])]),
    "v05_canadian": payload("ANSI ", "636012", 5, [
        ("DL", ["DAQS45236789123456", "DCSsmith", "DACJANE", "DBB19850315", "DAJON", "DCGCAN", "DDET"])], 1),
    "bad_offsets": STANDARD_EXAMPLE.replace(b"DL0041", b"DL0031").replace(b"ZV0319", b"ZV9999"),
    "hostile_bytes": payload("ANSI ", "636010", 10, [
        ("DL", ["DAQS530\x00460601230", "DCSM\xc3\xbcLLER", "DBB02301986", "DBCX"])]),
}


def read_data(name):
    with open(os.path.join(DATA, name), "rb") as f:
        return f.read()


def with_lines(file_bytes, *lines):
    return file_bytes + b"\0" + "".join(l + "\n" for l in lines).encode("latin-1")


def main():
    name_list = read_data("MDMIMN.DAT")
    first_lines = b"\r\n".join(name_list.split(b"\r\n")[:40]) + b"\r\n"
    three = read_data("THREE.DAT")
    cal = read_data("CAL.DAT")
    builtin = [15, 7, 0, -1, 0, 0, 7, 176, 8, 7, 0, 0, 7, 7, 0, -1, 0, 15, 0]
    settings = "".join((" %d " % v if v >= 0 else "%d " % v) + "\r\n" for v in builtin).encode()
    corpora = {
        "compute_steps": COMPUTE_STEPS,
        "cal_table": {
            "shipped": with_lines(cal, "N1234567", "A0000000", "Z9999999", "", "n"),
            "lf_only": with_lines(cal.replace(b"\r\n", b"\n")[:400], "B1234567"),
            "one_line": with_lines(b"A0000000 A9999999 01/01/80 12/31/80\x1a", "A5"),
        },
        "name_list": {
            "shipped": with_lines(name_list, "SMITH", "ROBERT", "", "01/02/60", "MARY", "JAMES"),
            "first_lines": with_lines(first_lines, "ALAN", "AL", "", "12/31/99"),
            "ctrl_z": with_lines(b"A\r\nB\nC\rD\x1aE\r\n", "DAVID", "D", "DX", "01/01/01"),
        },
        "month_day_table": {
            "shipped": with_lines(three, "01/02/60", "12/31/99", "00/15/70", "06/00/80"),
            "short": with_lines(three[:700], "01/02/60"),
        },
        "csv_reader": {
            "plain": b"\0Florida,SMITH,JOHN,Q,01/02/60,M\r\nVisa,4111111111111111\r\n",
            "quoted": b"\0\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\"\n\n,,\n",
            "bom_and_faults": b"\0\xef\xbb\xbfx,y\n\"open,z\nok\n\"a\"b,c\n",
            "across_buffer": b"\x80Maryland,SMITH,\"ROBERT\",,07/04/76\r\nAMEX,\"3782 822463 10005\"\r\n",
        },
        "key_parser": KEY_PARSER,
        "format_table": {
            "shipped": with_lines(read_data("FORMATS.DAT"), "S530-475-60-255-0", "123456789", "LEE**AB501BA",
                                  "07SHJ6015\xfe", ""),
            "small": with_lines(b"source K http://x/\r\ntitle t\r\nentry FL FL Florida\r\n"
                                b"format ([A-Z][0-9])+|9{2,}\r\ntext x\r\nsources K\r\n", "A1B2", "999"),
        },
        "issuer_table": {
            "shipped": with_lines(read_data("IIN.DAT"), "636010", "604428", "636000", "NF", "999999"),
            "small": with_lines(b"; issuers\r\nsource STD https://example.org/std.pdf\r\ntitle The standard\r\n"
                                b"issuer 636010 FL\r\nsources STD\r\nissuer 604428 QE\r\nsources STD\r\n",
                                "636010", "604428", "FL", "999999", ""),
            "faults": with_lines(b"source S u\ntitle t\nissuer 63601 FL\nsources S\n", "63601"),
        },
        "licence_decoders": {
            "florida": bytes([1]) + b"S530-475-60-255\nS530-4756-0255-12\nZ565-999-75-971\n",
            "maryland": bytes([3]) + b"S-530-429-887-559\nJ-410-414-012-002\nE-300-165-014-002\n",
            "new_hampshire": bytes([7]) + b"07SHJ6015\xfe\n02SHJ6129\n",
            "washington": bytes([8]) + b"JONESRT330KS\nJONESRT 5\xfeKS\n",
            "nevada": bytes([6]) + b"306913578155\n306913578050\n",
        },
        "payload_reader": PAYLOAD_READER,
        "licence_check": PAYLOAD_READER,
        "scan_list": {
            "files_and_payloads": bytes([0x10]) + b"cards/front.png\r\n\n@\\n\\x1e\\rANSI 636010080001DL0031\\\\\n"
                                  b"\xef\xbb\xbflast line without its end",
            "long_lines": bytes([0x05]) + b"x" * 40 + b"\nshort\n" + b"y" * 70,
        },
        "settings_file": {
            "built_in": settings,
            "lf_wallpaper": settings.replace(b"\r\n", b"\n")[:-4] + b"3\n",
            "short": settings[:40],
        },
    }
    for target, seeds in corpora.items():
        directory = os.path.join(HERE, "corpus", target)
        os.makedirs(directory, exist_ok=True)
        for name, data in seeds.items():
            with open(os.path.join(directory, name), "wb") as f:
                f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
