// Where a record's drawing lies in course units: the runs of units the
// course view fills for it, as segments, and how far a unit is from them.
// The course view draws each record from its shape and what is under the
// pointer is judged on the same shape, so that a click picks what the user
// sees, the ground height a slope lifts walls and holes by included; a
// kind's figure is changed here alone.
#pragma once

#include "model/element.h"
#include "model/slope.h"

namespace qxl {

// The units from (x1, y1) to (x2, y2) as a scaled line fills them: along the
// longer axis one unit per step, across it the offset step * minor / major
// rounded to nearest with halves upward.  A point when both ends are equal;
// a horizontal or vertical run is a segment along one axis.
struct UnitSegment {
    long x1, y1, x2, y2;
};

// The most segments a drawing has: a start plate's ball (4), mat (4) and
// sides (2); a hole's ring has 8.
constexpr int MAX_SHAPE_SEGMENTS = 10;

struct ElementShape {
    int count = 0;
    UnitSegment segments[MAX_SHAPE_SEGMENTS] = {};
};

// A distance that is more than one unit: every farther distance is reported
// as this, since nothing beyond one unit is under the pointer.
constexpr int FAR_AWAY = 2;

// The drawing of `e` on a course whose slope is `slope` (findSlope of its
// list): a start plate's ball, mat and sides; a hole's ring; a wall's line
// with both ends lifted where they lie on the slope; a slope's four lines;
// a start screen's outline.  The base record and foreign kinds draw nothing
// here (count 0).  Reads only.
ElementShape elementShape(const element& e, CourseSlope slope);

// The greatest of |dx|, |dy| from unit (x, y) to the nearest unit of `seg`
// when that is 0 or 1, else FAR_AWAY.  Constant time for any length.
int unitDistance(const UnitSegment& seg, long x, long y);

// The smallest unitDistance over the shape's segments; FAR_AWAY for an
// empty shape.
int shapeDistance(const ElementShape& shape, long x, long y);

// Where the course view draws end 1 or 2 of wall `e`: its point lifted by
// the ground height there when it lies on the slope.
void drawnWallEnd(const element& e, CourseSlope slope, int end, long* x, long* y);

// Where a selected record shows its handles: a wall at its two drawn ends
// (free end points marked), every other figure at the four corners of the
// units its shape covers.  The base record and foreign kinds have none.
struct ShapeHandle {
    long x, y;
    bool freeEnd;  // a wall's end marked as a free end point
};
constexpr int MAX_HANDLES = 4;
struct ShapeHandles {
    int count = 0;
    ShapeHandle at[MAX_HANDLES] = {};
};
ShapeHandles shapeHandles(const element& e, CourseSlope slope);

}  // namespace qxl
