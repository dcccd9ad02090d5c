#!/usr/bin/env python3
"""Writes the seed corpus of the project-file fuzzer to tests/fuzz/corpus/.

Each seed is a file the reader must handle in a particular way; the corpus
test (tests/fuzz_corpus_test.cpp) checks every seed's outcome by its name.
Run it again after changing a seed; the output is deterministic.
"""
import os
import struct

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "fuzz", "corpus")

END = b"\0\0\0\0"
MORE = b"\1\0\0\0"


def record(kind, *coords, link=END):
    slots = list(coords) + [0] * (7 - len(coords))
    return struct.pack("<8h", kind, *slots) + link


def course(*records):
    """Links every record but the last to its successor."""
    out = b""
    for i, (kind, coords) in enumerate(records):
        out += record(kind, *coords, link=MORE if i + 1 < len(records) else END)
    return out


BASE = (0, (6, 8))  # a 100 x 70 course
HOLE = (2, (0, 0, 0, 50, 35))
PLATE = (1, (0, 20, 20, 0, 0, 10, 10))
WALL = (3, (10, 10, 60, 40, 1, 0))
SLOPE = (4, (30, 10, 20, 15, 5))
SCREEN = (13, (0, 0, -1, -1, -1))

two_courses = b"\0" + course(BASE, HOLE) + course((0, (0, 0)))

seeds = {
    "empty": b"",
    "wrong-version": b"\1" + course(BASE),
    "version-only": b"\0",
    "base-100x70": b"\0" + course(BASE),
    "two-courses": two_courses,
    "full-course": b"\0" + course(BASE, PLATE, HOLE, WALL, WALL, SLOPE, SCREEN),
    "truncated-inside-record": two_courses[:1 + 20 + 9],
    "truncated-before-last-record": two_courses[:1 + 20],
    "truncated-inside-link": two_courses[:1 + 20 + 20 + 18],
    "eighteen-courses-trailing": b"\0"
    + b"".join(course((0, (k, k)), HOLE) for k in range(18))
    + record(0, 1, 2, link=MORE)
    + b"trailing",
    # What other writers might produce: unknown kinds, several start plates,
    # values far off the course, negative lengths, odd directions, a course
    # without a base record, and links that are any non-zero bytes.
    "unknown-kinds": b"\0"
    + course(BASE, (7, (1, 2, 3)), (-1, (-32768, 32767)), (32767, ()),
             (1, (9, -5, 40000 - 65536, 0, 0, -10, 32767)), (1, (-1, 0, 0, 0, 0, 0, 0)),
             (4, (-100, -100, -20, -30, -32768)), (3, (-32768, -32768, 32767, 32767, 5, -1)))
    + course(HOLE, SCREEN)
    + record(0, -94, -62, link=b"\0\0\0\x80")
    + record(13, 500, 500, 2000, -7, 999, link=b"\xff\xff\xff\xff")
    + record(2, link=END),
}

os.makedirs(OUT, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)
print("wrote %d seeds to %s" % (len(seeds), os.path.normpath(OUT)))
