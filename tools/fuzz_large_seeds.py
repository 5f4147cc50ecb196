#!/usr/bin/env python3
"""Writes large seed inputs for the fuzz targets whose faults grow with the
input's size, one folder per target under OUTDIR:
  tools/fuzz_large_seeds.py OUTDIR
Each seed is just under its target's -max_len (tools/run_fuzzers.sh), so the
fuzzer starts from inputs as long as its format allows and mutates them.
The seeds are made, not stored, so the repository stays small."""
import os
import shutil
import struct
import subprocess
import sys
import zlib

MB = 1 << 20


def fields_file():
    # Two bytes of design size, then a fields file: a text field whose
    # template repeats a column, a section of many unknown keys, a barcode.
    text = ["# Vellix fields 1", "[text]", "box = 0 0 200 100",
            "text = " + "${Name}\\n" * 20000, "size = 10"]
    text += ["key%d = value %d" % (i, i) for i in range(990)]
    text += ["[barcode]", "box = 0 0 100 50", "symbology = qr", "data = ${SKU}${" * 1000]
    body = "\n".join(text) + "\n"
    small = "[text]\nbox = 1 1 9 9\ntext = ${A}${B}\n"
    body += small * ((MB - 64 * 1024 - len(body)) // len(small))
    return b"\xff\xff" + body.encode()


def data_list():
    # A delimiter byte, then a list: a long quoted value with line breaks
    # and quotes, and many short records.
    rows = ["Name,City,SKU", '"' + ('a ""b"",\n' * 40000) + '",x,1']
    size, i = sum(len(r) + 1 for r in rows), 0
    while size < MB - 1024:
        rows.append("N%d,City %d,S%d" % (i, i, i))
        size += len(rows[-1]) + 1
        i += 1
    return b"\x00" + "\n".join(rows).encode() + b"\n"


def bmp():
    # A 24-bit design of about a megabyte, as Save writes them.
    width, height = 640, 540
    row = (width * 3 + 3) & ~3
    pixels = bytes((x * 7 + y * 3) & 0xFF for y in range(height) for x in range(row))
    header = b"BM" + struct.pack("<IHHI", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 3780, 3780, 0, 0)
    return header + info + pixels


def png():
    # An RGB picture of about a megabyte in stored (uncompressed) deflate blocks.
    width, height = 600, 580
    raw = b"".join(b"\x00" + bytes((x + y) & 0xFF for x in range(width * 3)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 0)) +
            chunk(b"IEND", b""))


def wmf():
    # A placeable metafile of many short drawing records.
    def record(function, *words):
        return struct.pack("<IH", 3 + len(words), function) + struct.pack("<%dh" % len(words), *words)

    body = record(0x020B, 0, 0) + record(0x020C, 1000, 1000)  # window origin and extent
    shapes = [record(0x0214, i % 1000, i % 700) + record(0x0213, (i * 7) % 1000, (i * 3) % 700) +
              record(0x041B, (i * 5) % 900, (i * 2) % 600, (i * 5) % 900 + 50, (i * 2) % 600 + 40)
              for i in range(28000)]
    body += b"".join(shapes) + record(0x0000)
    words = (18 + len(body)) // 2
    header = struct.pack("<HHHIHIH", 1, 9, 0x300, words, 0, 6, 0)
    placeable = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, 1000, 700, 1440, 0)
    checksum = 0
    for (w,) in struct.iter_unpack("<H", placeable[:20]):
        checksum ^= w
    return placeable + struct.pack("<H", checksum) + header + body


def product_file():
    # A product database file of some thousand products, grids of all kinds.
    parts = ['<?xml version="1.0"?>', "<Glabels-templates>"]
    size, i = 0, 0
    while size < MB - 4096:
        parts.append('  <Template brand="Big" part="%d" size="A4" _description="Product %d">'
                     '<Label-rectangle id="0" width="%dmm" height="20mm" round="%dmm">'
                     '<Layout nx="%d" ny="10" x0="5mm" y0="5mm" dx="%dmm" dy="25mm"/>'
                     "</Label-rectangle></Template>" % (i, i, 20 + i % 40, i % 5, 1 + i % 4, 60 + i % 40))
        size += len(parts[-1]) + 1
        i += 1
    parts.append("</Glabels-templates>")
    return "\n".join(parts).encode()


def template_line():
    # A catalogue just under its -max_len, of ordinary and odd lines.
    lines, size, i = [], 0, 0
    while size < 60 * 1024:
        lines.append("%d,Label %d,2.625,1,0.125,0,0.188,0.5,10,3,%d" % (5000 + i, i, 1 + i % 3))
        size += len(lines[-1]) + 2
        i += 1
    return "\r\n".join(lines).encode()


def settings_file():
    return ("1\r\n0\r\n" + "9" * 60000 + "\r\n").encode()


def label_names():
    return ("5260K" + "Invoice" * 580 + ".BMP").encode()


def with_image_magick(extension):
    # JPEG and GIF come from ImageMagick, when it is installed.
    def make():
        convert = shutil.which("convert")
        if not convert:
            return None
        picture = subprocess.run([convert, "-size", "900x700", "gradient:red-blue", "+noise", "Gaussian", "-quality", "98",
                                  extension + ":-"], capture_output=True, check=False)
        return picture.stdout or None
    return make


SEEDS = {
    "fuzz_fields_file": fields_file, "fuzz_data_list": data_list, "fuzz_bmp": bmp, "fuzz_png": png,
    "fuzz_wmf": wmf, "fuzz_product_file": product_file, "fuzz_template_line": template_line,
    "fuzz_settings_file": settings_file, "fuzz_label_names": label_names,
    "fuzz_jpeg": with_image_magick("jpeg"), "fuzz_gif": with_image_magick("gif"),
}


def main():
    out = sys.argv[1]
    for target, make in SEEDS.items():
        folder = os.path.join(out, target)
        os.makedirs(folder, exist_ok=True)
        seed = make()
        if seed:
            with open(os.path.join(folder, "large"), "wb") as f:
                f.write(seed)


if __name__ == "__main__":
    main()
