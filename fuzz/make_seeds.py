#!/usr/bin/env python3
"""Writes the reader's seed corpus (fuzz/corpus/reader/). Run from anywhere;
the seeds are committed, so this only needs running when they change."""

import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "reader")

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


SEEDS = {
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

os.makedirs(HERE, exist_ok=True)
for name, data in SEEDS.items():
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)
