// Moving records of a course: the points each kind is placed by, moved by
// whole units and kept on the course, 0..width and 0..height with both
// borders included, as the placing prompts keep them.  Only the points
// move: a wall keeps its end-point flags, a slope its size, a start plate
// its direction and sides.
#pragma once

#include <vector>

#include "model/element.h"
#include "model/element_kinds.h"

namespace qxl {

// The course a move keeps to; sizes beyond a slot's range count as its
// largest value.
struct MoveBounds {
    long width;
    long height;
};

// A shift in whole units.
struct UnitOffset {
    long dx = 0;
    long dy = 0;
};

// Moves the records at `positions` (1-based in the list from `course`; the
// base record, positions out of the list and repeats are passed over) by
// (dx, dy), cut short so that no point that lies on the course leaves it;
// a point already off the course (a foreign file's) is then put on its
// nearest border.  Returns the offset applied.  Never fails.
UnitOffset moveElements(element* course, const std::vector<int>& positions, long dx, long dy, MoveBounds bounds);

// Mirrors the records at `positions` (as for moveElements; MirrorAxis is in
// element_kinds.h) about the middle of what they cover together on a flat
// course, so that they cover the same units afterwards, each by its kind's
// mirror rule: a wall's ends change places across that middle; a start
// plate turns to the mirrored direction of play with its two sides swapped
// (its figure is then the mirror image); a hole, a start screen and a
// slope move to the mirrored place.  A slope's ground keeps rising towards
// +x, the only way the calculator has it: mirrored left to right only its
// rectangle moves.  Returns whether that happened to a record (a slope).
// Values are kept to 16 bits.  Never fails.
bool mirrorElements(element* course, const std::vector<int>& positions, MirrorAxis axis);

// Moves only end `end` (1 or 2) of the wall at `position` the same way.
// Returns the offset applied; (0, 0) when that record is no wall.
UnitOffset moveWallEnd(element* course, int position, int end, long dx, long dy, MoveBounds bounds);

// Puts every point of `e` that is off the course on its nearest border.
void keepOnCourse(element& e, MoveBounds bounds);

// The records (1-based positions, in list order, the base record never)
// whose points all lie in the rectangle with corners (x1, y1) and (x2, y2),
// either order, borders included.  The points: a start plate's ball, the
// hole, both ends of a wall, a slope's fixed corner and its far top corner,
// a start screen's two opposite corners.  Reads only.
std::vector<int> elementsInside(const element* course, long x1, long y1, long x2, long y2);

// The position a move of `e` shows on the value line: the start plate's
// ball, the hole, a wall's end 1, a slope's fixed corner, a start screen's
// corner; (0, 0) for other kinds.
CoursePoint placedPoint(const element& e);

}  // namespace qxl
