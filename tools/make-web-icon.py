#!/usr/bin/env python3
"""Draws the web app's icon as a PNG of SIZE x SIZE pixels, the picture of
packaging/qxledit.svg (a course as the editor's view draws it) in the
editor's palette only: black, magenta outline, light green walls, start
plate and hole, and the white ball.  No smoothing, so every pixel is one of
the palette's colours.

    make-web-icon.py SIZE OUT.png
"""
import math
import struct
import sys
import zlib

# The editor's colours (toolkit/graphics.h: BLACK, MAGENTA, LIGHTGREEN, WHITE)
# as the 16-colour VGA palette gives them.
BLACK = (0x00, 0x00, 0x00, 0xFF)
MAGENTA = (0xAA, 0x00, 0xAA, 0xFF)
LIGHTGREEN = (0x55, 0xFF, 0x55, 0xFF)
WHITE = (0xFF, 0xFF, 0xFF, 0xFF)
CLEAR = (0, 0, 0, 0)

DESIGN = 48.0  # the picture's own units, those of qxledit.svg


def in_box(x, y, x0, y0, x1, y1):
    return x0 <= x < x1 and y0 <= y < y1


def rounded_square(x, y, r):
    """Inside the 48 x 48 square with corners rounded by r."""
    if not in_box(x, y, 0, 0, DESIGN, DESIGN):
        return False
    cx = min(max(x, r), DESIGN - r)
    cy = min(max(y, r), DESIGN - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def outline(x, y, x0, y0, x1, y1, half):
    """On the outline of the box (x0, y0)-(x1, y1) drawn `half` thick each way."""
    outer = in_box(x, y, x0 - half, y0 - half, x1 + half, y1 + half)
    inner = in_box(x, y, x0 + half, y0 + half, x1 - half, y1 - half)
    return outer and not inner


def colour_at(x, y):
    """The colour of the design point (x, y), the topmost shape first."""
    if math.hypot(x - 12, y - 31) <= 1.6:
        return WHITE  # the ball on the start plate
    if abs(math.hypot(x - 36, y - 16) - 3.2) <= 0.75:
        return LIGHTGREEN  # the hole
    if in_box(x, y, 19, 9, 21, 27) or in_box(x, y, 27, 21, 29, 39):
        return LIGHTGREEN  # two walls, square ends
    if outline(x, y, 8, 28, 16, 34, 1):
        return LIGHTGREEN  # the start plate
    if outline(x, y, 4.5, 8.5, 43.5, 39.5, 0.5):
        return MAGENTA  # the course outline
    if rounded_square(x, y, 6):
        return BLACK
    return CLEAR


def png(size, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(v for pixel in row for v in pixel) for row in rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 3 or not sys.argv[1].isdigit() or int(sys.argv[1]) < 16:
        sys.exit("usage: make-web-icon.py SIZE OUT.png  (SIZE at least 16)")
    size = int(sys.argv[1])
    unit = DESIGN / size
    rows = [[colour_at((i + 0.5) * unit, (j + 0.5) * unit) for i in range(size)] for j in range(size)]
    with open(sys.argv[2], "wb") as out:
        out.write(png(size, rows))


if __name__ == "__main__":
    main()
