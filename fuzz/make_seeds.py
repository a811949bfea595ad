#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets (fuzz/corpus/<target>/). Run
from anywhere; the seeds are committed, so this only needs running when they
change."""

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

for target, seeds in (("reader", READER_SEEDS), ("editor", EDITOR_SEEDS)):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
