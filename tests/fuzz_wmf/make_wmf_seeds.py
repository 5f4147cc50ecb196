#!/usr/bin/env python3
"""Writes the hand-made seeds of the metafile fuzz corpus (beside the
reference clip art copied there): records the clip art does not use."""
import struct
import sys


def words(*ws):
    return b''.join(struct.pack('<H', w & 0xFFFF) for w in ws)


def record(function, params=b''):
    if len(params) % 2:
        params += b'\0'
    return struct.pack('<IH', 3 + len(params) // 2, function) + params


def metafile(records, placeable=None):
    body = b''.join(records) + record(0)
    header = struct.pack('<HHHIHIH', 1, 9, 0x300, 9 + len(body) // 2, 8, 0, 0)
    out = b''
    if placeable:
        out = struct.pack('<IHhhhhHI', 0x9AC6CDD7, 0, *placeable, 0)
        checksum = 0
        for i in range(0, 20, 2):
            checksum ^= struct.unpack_from('<H', out, i)[0]
        out += struct.pack('<H', checksum)
    return out + header + body


def dib24(w, h):
    header = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, 0, 0, 0, 0, 0)
    stride = (w * 3 + 3) // 4 * 4
    rows = b''.join(bytes((x * 40 + y * 9) & 0xFF for x in range(stride)) for y in range(h))
    return header + rows


def dib8(w, h):
    header = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 8, 0, 0, 0, 0, 4, 0)
    palette = bytes([0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0])
    stride = (w + 3) // 4 * 4
    return header + palette + bytes((i % 4) for i in range(stride * h))


def seeds():
    text = metafile([
        record(0x020B, words(0, 0)), record(0x020C, words(200, 300)),
        record(0x02FB, words(-24, 0, 0, 0, 700, 0x0101, 0, 0, 0) + b'Arial\0'),
        record(0x012D, words(0)), record(0x0209, words(0x00FF, 0)), record(0x012E, words(6)),
        record(0x0521, words(5) + b'Hello\0' + words(40, 150)),
        record(0x0A32, words(100, 10, 3, 6, 0, 80, 120, 130) + b'abc\0' + words(10, 10, 10)),
        record(0x06FF, words(0, 6, 0, 0, 0, 1, 6, 0, 0, 90, 90, 4, 10, 80, 10, 40, 50, 90, 4)),
        record(0x012C, words(1)), record(0x0416, words(190, 290, 5, 5)), record(0x0415, words(60, 60, 30, 30)),
        record(0x0228, words(1, 0)), record(0x012B, words(1)), record(0x012A, words(1)),
    ])
    bitmaps = metafile([
        record(0x0103, words(8)), record(0x020B, words(0, 0)), record(0x020C, words(100, 100)),
        record(0x0F43, words(0x0020, 0x00CC, 0, 2, 2, 0, 0, 40, 40, 10, 10) + dib24(2, 2)),
        record(0x0940, words(0x0020, 0x00CC, 0, 0, 4, 4, 60, 60) + dib8(4, 4)),
        record(0x0B41, words(0x0020, 0x00CC, 4, 4, 0, 0, -20, 20, 90, 50) + dib8(4, 4)),
        record(0x0142, words(5, 0) + dib24(8, 8)), record(0x012D, words(0)),
        record(0x061D, words(0x0021, 0x00F0, 30, 30, 0, 70)),
        record(0x0107, words(3)), record(0x0104, words(7)),
    ], placeable=(0, 0, 100, 100, 1440))
    mapping = metafile([
        record(0x0103, words(7)), record(0x020C, words(-500, 1000)), record(0x020E, words(300, 400)),
        record(0x020D, words(10, 20)), record(0x0410, words(2, 1, 3, 2)), record(0x001E),
        record(0x02FA, words(0, 25, 0, 0xFF00, 0)), record(0x012D, words(0)),
        record(0x02FC, words(2, 0x00FF, 0, 5)), record(0x012D, words(1)),
        record(0x0817, words(0, 0, 0, 500, -400, 900, 0, 100)),
        record(0x081A, words(-400, 500, 0, 900, -400, 900, 0, 100)),
        record(0x0830, words(-100, 100, -300, 900, -400, 900, 0, 100)),
        record(0x061C, words(50, 50, -450, 950, -50, 50)), record(0x0127, words(-1)),
        record(0x0538, words(2, 3, 3, 0, 0, 500, 0, 250, -400, 100, -100, 400, -100, 250, -300)),
        record(0x041F, words(0x00FF, 0, -10, 10)), record(0x0548, words(1, 0, 0, -200, 250)),
    ])
    return {'text.wmf': text, 'bitmaps.wmf': bitmaps, 'mapping.wmf': mapping}


if __name__ == '__main__':
    out = sys.argv[1] if len(sys.argv) > 1 else '.'
    for name, data in seeds().items():
        with open(f'{out}/{name}', 'wb') as f:
            f.write(data)
