#!/usr/bin/env python3
"""Writes the 18-course project file that export_project.sh loads through the
editor's window: the version byte 0, then each course's records as project
files store them (the kind and the seven slots as 16-bit little-endian
values, then a link of 1, or 0 on the last record of a course).
tests/data/make_export_e2e.py holds the export of this project, worked out by
hand; change the two together.

    make_export_project.py OUT.QXL
"""

import struct
import sys


def base(width, height):
    return (0, width - 94, height - 62)


def start_plate(direction, x, y, side1, side2, unused=(0, 0)):
    return (1, direction, x, y, *unused, side1, side2)


def hole(x, y):
    return (2, 0, 0, 0, x, y)


def wall(x1, y1, x2, y2, end1=0, end2=0):
    return (3, x1, y1, x2, y2, end1, end2)


def slope(x0, y0, length, width, height):
    return (4, x0, y0, length, width, height)


def start_screen(x, y, friction, bounce, angle):
    return (13, x, y, friction, bounce, angle)


COURSES = [
    [base(100, 70), start_plate(1, 50, 10, 12, 8, unused=(99, 98)), hole(50, 60),
     wall(20, 30, 80, 30, 1, 1), wall(10, 50, 40, 65, end2=1)],
    [base(150, 90), start_plate(2, 140, 45, 10, 10), hole(10, 45), wall(65, 35, 95, 55, end2=1),
     slope(60, 30, 40, 30, 20), start_screen(10, 5, 950, -1, 30), wall(0, 80, 50, 80)],
    [base(94, 62), wall(70, 10, 50, 50, end2=1), hole(90, 31), wall(25, 50, 25, 8, end1=1),
     start_plate(0, 5, 31, 10, 10)],
]
for n in range(4, 19):
    COURSES.append([base(94 + 2 * n, 62 + n), start_plate(n % 4, n, 20, 10, n), hole(60, n),
                    wall(n, 40, n + 20, 40) if n % 2 else wall(n, 10, n, 30)])

data = bytearray([0])
for course in COURSES:
    for i, record in enumerate(course):
        fields = record + (0,) * (8 - len(record))
        data += struct.pack("<8h", *fields) + struct.pack("<I", 0 if i == len(course) - 1 else 1)
with open(sys.argv[1], "wb") as f:
    f.write(data)
