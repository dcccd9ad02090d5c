#!/usr/bin/env python3
"""Writes export_small.z80, the expected export of the small project that
tests/support/small_project.cpp builds.

The records of each course below were written by hand from the export
format, with every wall and end point worked out by hand from the line
encoding (angles, crossing points and distances are noted beside them); the
program pieces, the offset table and the course labels around them are in
export_text.py.  Nothing here calls the editor.  export_text.py only turns
the hand-written text into the file's bytes.

Run it from this directory after changing the text:  python3 make_export_small.py
"""

import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the test data

from export_text import flat, flat_end, sloped, sloped_end, start, window, write_export

COURSES = {
    # Course 1: 100 x 70, start screen (3, 4) with 97.0 %, standard bounce, 45°.
    1: window(6, 8, 3, 4)
    + start(1, 50, 10, 50, 60, 12, 8)
    + "\n; Baninställningar:\n.DB\t3\n.DB\t00000101b\n.DB\t97h, 0h\n.DB\t0h, -1h\n.DW\t45\n.DW\t0, 0\n"
    # (0,0)-(10,10): 45°, Kx = Ky = R(14.14) = 14, so X = 10 - R(10/tan 45°) = 0; |(10,10)| = 14, |(20,20)| = 28.
    + flat(45, 0, 0, 14, 28)
    # its end 2 (10,10): p = 135, fX = 20 - R(20/tan 135°) = 40, start R(|(-20,20)|) = 28.
    + flat_end(135, 40, 0, 28)
    # (10,80)-(30,20): atan2(-60,20) = -71.6° -> -72 + 180 = 108; X = 20 - R(90/tan 108°) = 20 + 29 = 49;
    # |(20-49, 90)| = 94.6 -> 95, |(40-49, 30)| = 31.3 -> 31, exchanged.
    + flat(108, 49, 0, 31, 95)
    # (5,30)-(60,30): horizontal, Y = 40, from 15 to 70; both ends marked, p = 90.
    + flat(0, 0, 40, 15, 70)
    + flat_end(90, 15, 0, 40)
    + flat_end(90, 70, 0, 40),

    # Course 2: 94 x 62, start screen (6, 2) with standard settings (no type 3),
    # slope x0 40, y0 20, length 30, width 10, height 15 (height = (x - 40) * 0.5).
    2: window(0, 0, 6, 2)
    + start(0, 10, 30, 90, 30, 10, 10)
    + "\n; Backe:\n.DB\t4\n.DB\t0\n.DW\t40\n.DW\t20\n.DB\t30\n.DB\t10\n.DB\t15\n.DB\t0, 0, 0\n"
    + "\n; Vägg runt backe:\n.DB\t5\n.DB\t0\n.DW\t0\n.DW\t30\n.DW\t50\n.DW\t80\n.DW\t0\n"
    + "\n; Vägg runt backe:\n.DB\t5\n.DB\t0\n.DW\t0\n.DW\t40\n.DW\t50\n.DW\t80\n.DW\t0\n"
    + "\n; Vägg runt backe:\n.DB\t5\n.DB\t90\n.DW\t80\n.DW\t0\n.DW\t30\n.DW\t40\n.DW\t0\n"
    # (45,22)-(65,28): 16.7° -> 17; Kx = R(55/cos 17°) = 58 < Ky = R(32/sin 17°) = 109,
    # Y = 32 - R(55 tan 17°) = 32 - 17 = 15; |(55,17)| = 57.6 -> 58, |(75,23)| = 78.4 -> 78; heights 2, 12.
    + sloped(17, 0, 15, 58, 78, 2, 12)
    # (50,25)-(55,30): 45°, Kx = R(60/cos 45°) = 85 > Ky = R(35/sin 45°) = 49, X = 60 - 35 = 25;
    # |(35,35)| = 49.5 -> 49, |(40,40)| = 56.6 -> 57; heights 5 and 7 (7.5 cut).
    + sloped(45, 25, 0, 49, 57, 5, 7)
    # end 1 (50,25): p = 135, fX = 60 + 35 = 95, start R(|(-35,35)|) = 49, height 5.
    + sloped_end(135, 95, 0, 49, 5),

    # Course 3: 114 x 212, walls whose encoding turns on rounding.
    3: window(20, 150, 0, 0)
    + start(2, 100, 100, 3, 3, 5, 6)
    # (6,200)-(7,0): atan2(200,1) = 89.7° -> 90: vertical at x 6, from y 0.
    + flat(90, 16, 0, 10, 210)
    # (40,20)-(100,50): 26.6° -> 27; Kx = R(50/cos 27°) = 56 < Ky = R(30/sin 27°) = 66,
    # Y = 30 - R(50 tan 27°) = 30 - 25 = 5; |(50,25)| = 55.9 -> 56, |(110,55)| = 123.
    + flat(27, 0, 5, 56, 123)
    # end 1 (40,20): p = 117, fX = 50 - R(30/tan 117°) = 50 + 15 = 65, start R(|(-15,30)|) = 34.
    + flat_end(117, 65, 0, 34)
    # (20,10)-(10,20): from (10,20), -45° -> 135; X = 20 - R(30/tan 135°) = 50;
    # |(-30,30)| = 42.4 -> 42 and |(-20,20)| = 28.3 -> 28, exchanged.
    + flat(135, 50, 0, 28, 42)
    # end 1 (20,10): p = 45, 30/cos 45° is not below 20/sin 45°, fX = 30 - 20 = 10, start R(|(20,20)|) = 28.
    + flat_end(45, 10, 0, 28)
    # (5,30)-(15,20): from (5,30), 135; X = 15 + 40 = 55; |(-40,40)| = 56.6 -> 57 and
    # |(-30,30)| = 42.4 -> 42, exchanged.
    + flat(135, 55, 0, 42, 57)
    # end 1 (5,30): p = 45, 15/cos 45° < 40/sin 45°, fY = 40 - R(15 tan 45°) = 25, start R(|(15,15)|) = 21.
    + flat_end(45, 0, 25, 21)
    # (93,11)-(94,1): from (93,11), atan2(-10,1) = -84.3° -> 96; X = 103 - R(21/tan 96°) = 105;
    # |(-2,21)| = 21.1 -> 21, |(-1,11)| = 11.05 -> 11, exchanged.
    + flat(96, 105, 0, 11, 21)
    # end 2 (94,1): p = 6, 104/cos 6° = 104.57 < 11/sin 6° = 105.23 (unrounded), so fX = 0 and
    # fY = 11 - R(104 tan 6°) = 11 - 11 = 0; start R(|(104,11)|) = 105.
    + flat_end(6, 0, 0, 105),

    # Course 4: 95 x 63, a start-plate side and energies that do not fit a byte.
    4: window(1, 1, 0, 0)
    + start(1, 47, 31, 0, 62, 300, 0)
    + "\n; Baninställningar:\n.DB\t3\n.DB\t00000011b\n.DB\t100h, 0h\n.DB\t85h, 5h\n.DW\t-1\n.DW\t0, 0\n",
}

# Courses 5 to 18: base (n, 0), start plate (n % 4, n, n + 1, sides 10, 10), hole (80, n).
for n in range(5, 19):
    COURSES[n] = window(n, 0, 0, 0) + start(n % 4, n, n + 1, 80, n, 10, 10)

write_export("export_small.z80", COURSES)
