#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_bmp: the BMP fixtures, plus small files of
the forms no other encoder made for us (RLE4, deltas, top-down, bit fields
after a 40-byte header, an OS/2 header with a colour table)."""
import shutil
import struct
from pathlib import Path

here = Path(__file__).resolve().parent
fixtures = here.parent / "fixtures"
out = fixtures / "fuzz" / "bmp"


def bmp(width, height, bpp, pixels, compression=0, palette=(), masks=(), header=40):
    if header == 12:
        info = struct.pack("<IHHHH", 12, width, height, 1, bpp)
        entries = b"".join(struct.pack("<BBB", b, g, r) for r, g, b in palette)
    else:
        info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bpp, compression, len(pixels),
                           3780, 3780, len(palette), 0)
        entries = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    extra = b"".join(struct.pack("<I", m) for m in masks)
    offset = 14 + len(info) + len(extra) + len(entries)
    head = b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset)
    return head + info + extra + entries + pixels


colours = [(0, 0, 255), (255, 0, 0), (0, 255, 0), (255, 255, 255), (0, 0, 0)]
seeds = {
    "rle4.bmp": bmp(6, 2, 4, bytes([5, 0x12, 0, 0, 0, 5, 0x34, 0x32, 0x10, 0, 0, 1]), 2, colours),
    "rle8-delta.bmp": bmp(4, 3, 8, bytes([3, 1, 0, 2, 0, 1, 1, 3, 0, 0, 0, 3, 2, 3, 2, 0, 0, 1]), 1, colours),
    "top-down.bmp": bmp(3, -2, 8, bytes([1, 2, 3, 0, 4, 0, 4, 0]), 0, colours),
    "bitfields32.bmp": bmp(2, 2, 32, bytes(range(16)), 3, (), (0x3FF00000, 0x000FFC00, 0x3FF)),
    "bitfields16.bmp": bmp(3, 1, 16, bytes([0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0, 0]), 3, (), (0xF800, 0x7E0, 0x1F)),
    "core8.bmp": bmp(3, 2, 8, bytes([4, 0, 3, 0, 1, 2, 3, 0]), 0, colours, (), 12),
}
out.mkdir(parents=True, exist_ok=True)
for name, data in seeds.items():
    (out / name).write_bytes(data)
for f in sorted((fixtures / "bmp").glob("*.bmp")):
    shutil.copy(f, out / f.name)
