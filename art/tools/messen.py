"""Measuring rendered pictures, so the rows a meta.json gives are the rows the game draws.

A picture is rendered with rsvg-convert (the build's own renderer) and its alpha read
back; the PNG is decoded here with zlib, so the tools keep to the standard library.
"""

import json
import os
import struct
import subprocess
import zlib

from svg import ART_DIR

SICHTBAR = 128


class Abbild:
    """The alpha channel of a rendered Svg."""

    def __init__(self, svg):
        png = subprocess.run(["rsvg-convert", "--format=png"], input=svg.text().encode("utf-8"),
                             capture_output=True, check=True).stdout
        self.width, self.height, self.alpha = _alpha(png)

    def sichtbar(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height and self.alpha[y][x] >= SICHTBAR

    def oben(self, x0, x1):
        """The first row with a visible pixel in columns x0..x1."""
        for y in range(self.height):
            if any(self.sichtbar(x, y) for x in range(x0, x1 + 1)):
                return y
        return None

    def unten(self, x0, x1):
        """The last row with a visible pixel in columns x0..x1."""
        for y in range(self.height - 1, -1, -1):
            if any(self.sichtbar(x, y) for x in range(x0, x1 + 1)):
                return y
        return None

    def gipfel(self, x0, x1):
        """The highest point in columns x0..x1: the middle of the visible run on its top row."""
        y = self.oben(x0, x1)
        xs = [x for x in range(x0, x1 + 1) if self.sichtbar(x, y)]
        return (xs[0] + xs[-1]) // 2, y

    def umriss(self):
        """The bounding box of the visible pixels: left, top, right, bottom."""
        rows = [y for y in range(self.height) if any(a >= SICHTBAR for a in self.alpha[y])]
        cols = [x for x in range(self.width) if any(self.alpha[y][x] >= SICHTBAR for y in rows)]
        return cols[0], rows[0], cols[-1], rows[-1]


def _alpha(png):
    pos, width, height, data = 8, 0, 0, b""
    while pos < len(png):
        length, kind = struct.unpack(">I4s", png[pos:pos + 8])
        chunk = png[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", chunk[:10])
            assert depth == 8 and colour == 6, "rsvg-convert writes 8-bit RGBA"
        elif kind == b"IDAT":
            data += chunk
        pos += 12 + length
    raw = zlib.decompress(data)
    stride = width * 4
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append(line[3::4])
        prev = line
    return width, height, rows


def meta_setzen(ordner, eintraege):
    """Writes the entries into assets/<ordner>/meta.json, keeping the entries others wrote."""
    path = os.path.join(os.path.dirname(ART_DIR), "assets", ordner, "meta.json")
    meta = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            meta = json.load(f)
    meta.update(eintraege)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(dict(sorted(meta.items())), f, indent=2)
        f.write("\n")
