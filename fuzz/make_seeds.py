#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets (fuzz/corpus/<target>/). Run
from anywhere; the seeds are committed, so this only needs running when they
change. The code target's seeds (fuzz/corpus/code/) are texts that
gridvane-cli export --format code and --format text wrote, some cut or
changed by hand, and one setup file of the reader's seeds."""

import json
import os
import random
import struct

CORPUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")

# Offsets of the 33 parameters and their widths, in file order.
SLOTS = [(4 + 4 * i, 4) for i in range(6)] + [(28 + 2 * i, 2) for i in range(4)] + [(36 + 4 * i, 4) for i in range(23)]


def setup(values=None, name=b"ATLANTA.", zero=b"\0\0\0\0", header=b"\x02\x00\xef\xcd", comment=b"", n=None, tail=b""):
    body = bytearray(144)
    body[0:4] = header
    for k, (offset, width) in enumerate(SLOTS):
        v = values[k] if values else 100 + k
        body[offset:offset + width] = struct.pack("<i" if width == 4 else "<H", v)
    body[128:136] = name.ljust(8, b"\0")[:8]
    body[136:140] = zero
    body[140:144] = struct.pack("<i", len(comment) if n is None else n)
    return bytes(body) + comment + tail


READER_SEEDS = {
    "empty-comment": setup(),
    "line-ends": setup(comment=b"A\rB\r\nC\nD\n\r", tail=b"old comment bytes"),
    "latin1-comment": setup(comment=bytes(range(1, 256)), name=b"S\\AB.STG"),
    "extremes": setup(values=[-2147483648 if w == 4 else 65535 for _, w in SLOTS], header=b"\0\0\0\0",
                      zero=b"JUNK", name=b"\xff" * 8),
    "extremes-high": setup(values=[2147483647 if w == 4 else 0 for _, w in SLOTS]),
    "length-negative": setup(n=-1),
    "length-too-big": setup(n=32768, comment=b"x" * 40),
    "comment-cut-short": setup(n=10, comment=b"short"),
    "fixed-part-cut-short": setup()[:100],
    "carriage-returns-past-limit": setup(comment=b"\r" * 16400),
}

# The editor target reads its bytes as a sequence of choices; any bytes make
# an action sequence, so its seeds are fixed pseudo-random runs of several
# lengths.
generator = random.Random(20261213)
EDITOR_SEEDS = {f"random-{n}": bytes(generator.randrange(256) for _ in range(n)) for n in (32, 128, 256)}

# The import target reads JSON. Its seeds: a whole setup in the form an
# export writes (the defaults, every parameter's name, value and decimals
# written out here), the same in the dump's form behind a byte-order mark, and
# small documents that reach the reader's refusals.
PARAMETERS = [
    ("LF Tire", 50, 0), ("RF Tire", 50, 0), ("LR Tire", 50, 0), ("RR Tire", 50, 0),
    ("LF Camber", 80, 2), ("RF Camber", -270, 2), ("LR Camber", 0, 0), ("RR Camber", 0, 0),
    ("LF Shock", 90, 0), ("RF Shock", 90, 0), ("LR Shock", 90, 0), ("RR Shock", 90, 0),
    ("Rear Weight", 1750, 0), ("Left Weight", 1900, 0), ("Cross Weight", 10, 0),
    ("1st Gear", 980, 2), ("2nd Gear", 780, 2), ("3rd Gear", 450, 2), ("4th Gear", 370, 2),
    ("5th Gear", 320, 0), ("6th Gear", 280, 0), ("Turbo Boast", 5, 0), ("Unknown 1", 0, 0),
    ("Front Spoiler", 350, 2), ("Rear Spoiler", 4000, 2), ("Steering Lock", 9, 0), ("Fuel", 2200, 2),
    ("Unknown 2", 0, 0), ("LF Compound", 1, 0), ("RF Compound", 1, 0), ("LR Compound", 0, 0),
    ("RR Compound", 0, 0), ("Stagger", 1000, 3),
]


def scaled(value, places):
    if places == 0:
        return str(value)
    digits = str(abs(value)).rjust(places + 1, "0")
    return ("-" if value < 0 else "") + digits[:-places] + "." + digits[-places:]


def setup_json(schema=True, comment="", name="ATLANTA."):
    lines = ["{"]
    if schema:
        lines.append('  "schema": 1,')
    lines.append('  "file": "ATLANTA.STG",')
    lines.append('  "parameters": [')
    for field, (parameter, value, places) in enumerate(PARAMETERS):
        comma = "," if field + 1 < len(PARAMETERS) else ""
        lines.append(f'    {{"field": {field}, "name": "{parameter}", "value": {value}, "decimals": {places}, '
                     f'"real": {scaled(value, places)}}}{comma}')
    lines.append("  ],")
    lines.append(f'  "name_field": {json.dumps(name)},')
    lines.append(f'  "name_field_hex": "{" ".join(f"{ord(c):02X}" for c in name.ljust(8, chr(0)))}",')
    lines.append(f'  "comment": {json.dumps(comment)}')
    lines.append("}")
    return ("\n".join(lines) + "\n").encode()


IMPORT_SEEDS = {
    "defaults.json": setup_json(comment="Short track\nsoft springs"),
    "dump-with-bom.json": b"\xef\xbb\xbf" + setup_json(schema=False, comment='caf\u00e9 "q" \\ \t\r', name="S\\AB"),
    "key-twice.json": b'{"schema": 1, "file": "a.stg", "schema": 1}',
    "nested.json": b"[" * 66 + b"]" * 66,
    "not-utf8.json": b'{"comment": "Caf\xe9"}',
    "values.json": b'[0, -0, 1.5e3, -2.70, 99999999999999999999999, 1e400, true, false, null, "\\ud83d\\ude00"]',
}

for target, seeds in (("reader", READER_SEEDS), ("editor", EDITOR_SEEDS), ("import", IMPORT_SEEDS)):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
