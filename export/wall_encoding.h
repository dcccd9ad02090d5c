// The calculator's line encoding of walls and of wall end points.
//
// The game does not store a wall as its two ends but as a line: an angle in
// whole degrees (0..179, counter-clockwise from +x), the point (X, Y) where
// the line crosses an axis of the wall frame (X = 0 or Y = 0), and the two
// distances along the line from that point to the wall's ends.  The wall
// frame is the course shifted by +10 on both axes.  A free end point is
// stored as a wall of zero length at right angles to its wall.
//
// These are pure functions on numbers.  Their arithmetic is the one the game's
// data was always made with: 80-bit intermediates, R(v) = round(float(v))
// with halves upwards, PI = 3.141592654, the library's atan2 and sqrt on
// double arguments, and cos, sin and tan of the whole-degree angles from the
// fixed table in degree_trig.h.  Changing the order of any step changes
// exported numbers in the last unit.  The atan2 result only ever matters
// rounded to whole degrees, far from where a last-bit difference between
// maths libraries could move it (a test measures how far, for every wall).
#pragma once

#include "model/extended_precision.h"

namespace qxl {

// Course coordinates are shifted by this much on both axes in the wall frame.
constexpr long WALL_FRAME_SHIFT = 10;

// R(v): v converted to single precision, then rounded with halves upwards.
int roundSingle(Extended v);

// A wall in the line encoding.  The start end is the end at distance `start`
// (start <= end), in unshifted course coordinates; the far end is the other.
struct WallLine {
    int angle;              // 0..179
    long long X, Y;         // crossing point in the wall frame; one is 0
    long long start, end;  // distances from (X, Y) to the two ends
    long sx, sy;            // start end (course coordinates)
    long fx, fy;            // far end (course coordinates)
};

// Encodes the wall from (x1, y1) to (x2, y2), 16-bit course values.  Cases in
// this order: horizontal (y1 = y2, a single point included), vertical, then
// slanted, where a slanted wall whose rounded angle is 90 or 0 is written as
// vertical or horizontal.  Any values give a result; none is undefined.
WallLine encodeWall(long x1, long y1, long x2, long y2);

// An end point in the line encoding: the perpendicular direction p (0..179),
// the crossing point (fX, fY) and the distance `start` of the point along
// that line.
struct EndPointLine {
    int p;
    long long fX, fY;
    long long start;
};

// Encodes the end point (x, y) (unshifted 16-bit course values) of a wall
// whose exported angle is `angle` (0..179).
EndPointLine encodeEndPoint(int angle, long x, long y);

}  // namespace qxl
