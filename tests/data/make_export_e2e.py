#!/usr/bin/env python3
"""Writes export_e2e.z80, the expected export of the 18-course project that
tests/e2e/make_export_project.py writes and tests/e2e/export_project.sh loads
and exports through the editor's window.

Every record below was worked out by hand from the export format, the
arithmetic beside it (PI = 3.141592654; R(v) is v in single precision
rounded with halves upward; wall positions are shifted by +10).  Nothing here
calls the editor.

Run it from this directory after changing the text:  python3 make_export_e2e.py
"""

import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the test data

from export_text import around, flat, flat_end, settings, slope, sloped, sloped_end, start, window, write_export

COURSES = {
    # Course 1: 100 x 70, no start screen.  The start plate's unused slots hold
    # 99 and 98 in the file; after the plate's y the export writes the hole's x and y.
    1: window(6, 8, 0, 0)
    + start(1, 50, 10, 50, 60, 12, 8)
    # (20,30)-(80,30): horizontal at y 30 + 10 = 40, from 30 to 90.
    + flat(0, 0, 40, 30, 90)
    # both ends marked: p = 0 - 90 + 180 = 90, fX = x + 10, start = y + 10.
    + flat_end(90, 30, 0, 40)
    + flat_end(90, 90, 0, 40)
    # (10,50)-(40,65): atan2(15, 30) = 26.57° -> 27; Kx = R(20 / cos 27°) = R(22.45) = 22 <
    # Ky = R(60 / sin 27°) = R(132.2) = 132, so X = 0, Y = 60 - R(20 tan 27°) = 60 - R(10.19) = 50;
    # start R(|(20, 10)|) = R(22.36) = 22, slut R(|(50, 25)|) = R(55.90) = 56.
    + flat(27, 0, 50, 22, 56)
    # its end 2 (40,65): p = 27 - 90 + 180 = 117, fX = 50 - R(75 / tan 117°) = 50 - R(-38.21) = 88;
    # start R(|(50 - 88, 75)|) = R(84.08) = 84.
    + flat_end(117, 88, 0, 84),

    # Course 2: 150 x 90, start screen (10, 5) with 95.0 %, standard bounce,
    # ball angle 30 (flags c b a = 1 0 1; -1 / 10 = 0 and -1 % 10 = -1).
    # Slope x0 60, y0 30, length 40, width 30, height 20: height (x - 60) * 0.5.
    2: window(56, 28, 10, 5)
    + start(2, 140, 45, 10, 45, 10, 10)
    + settings("00000101b", "95h, 0h", "0h, -1h", 30)
    + slope(60, 30, 40, 30, 20)
    # along y 30 + 10 = 40 and y 30 + 30 + 10 = 70 from x 70 to 110; along x 60 + 40 + 10 = 110.
    + around(0, 0, 40, 70, 110)
    + around(0, 0, 70, 70, 110)
    + around(90, 110, 0, 40, 70)
    # (65,35)-(95,55), both ends on the slope: atan2(20, 30) = 33.69° -> 34;
    # Kx = R(75 / cos 34°) = R(90.47) = 90, not below Ky = R(45 / sin 34°) = R(80.47) = 80,
    # so X = 75 - R(45 / tan 34°) = 75 - R(66.72) = 8, Y = 0;
    # start R(|(67, 45)|) = R(80.71) = 81, slut R(|(97, 65)|) = R(116.76) = 117;
    # heights at x 65 and 95: 2.5 -> 2 and 17.5 -> 17.
    + sloped(34, 8, 0, 81, 117, 2, 17)
    # its end 2 (95,55): p = 34 - 90 + 180 = 124, fX = 105 - R(65 / tan 124°) = 105 - R(-43.84) = 149;
    # start R(|(105 - 149, 65)|) = R(78.49) = 78; height 17.
    + sloped_end(124, 149, 0, 78, 17)
    # (0,80)-(50,80), off the slope: horizontal at y 90 from 10 to 60.
    + flat(0, 0, 90, 10, 60),

    # Course 3: 94 x 62, records in the file in the order base, wall, hole,
    # wall, start plate: the export still writes the start plate and hole first.
    3: window(0, 0, 0, 0)
    + start(0, 5, 31, 90, 31, 10, 10)
    # (70,10)-(50,50): ordered by x, (50,50) then (70,10); atan2(-40, 20) = -63.43° -> -63 + 180 = 117;
    # above 90, so X = 60 - R(60 / tan 117°) = 60 - R(-30.57) = 60 + 31 = 91, Y = 0;
    # R(|(60 - 91, 60)|) = R(67.54) = 68 and R(|(80 - 91, 20)|) = R(22.83) = 23, exchanged.
    + flat(117, 91, 0, 23, 68)
    # its end 2 (50,50): p = 27; 60 / cos 27° = 67.3 < 60 / sin 27° = 132.2, so fX = 0,
    # fY = 60 - R(60 tan 27°) = 60 - R(30.57) = 29; start R(|(60, 31)|) = R(67.54) = 68.
    + flat_end(27, 0, 29, 68)
    # (25,50)-(25,8): vertical at x 35, from y 18 to 60.
    + flat(90, 35, 0, 18, 60)
    # its end 1 (25,50): p = 0, fY = 50 + 10 = 60, start = 25 + 10 = 35.
    + flat_end(0, 0, 60, 35),
}

# Courses 4 to 18: base (2n, n), start plate (n % 4, n, 20, sides 10 and n),
# hole (60, n), and one wall: for odd n (n,40)-(n+20,40), horizontal at y 50;
# for even n (n,10)-(n,30), vertical at x n + 10 from y 20 to 40.
for n in range(4, 19):
    wall = flat(0, 0, 50, n + 10, n + 30) if n % 2 else flat(90, n + 10, 0, 20, 40)
    COURSES[n] = window(2 * n, n, 0, 0) + start(n % 4, n, 20, 60, n, 10, n) + wall

write_export("export_e2e.z80", COURSES)
