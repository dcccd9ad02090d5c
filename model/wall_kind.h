// How a wall lies on its course's slope.  A wall with exactly one end on the
// slope is invalid: the game can give it a ground height at one end only.
#pragma once

#include "model/element.h"
#include "model/slope.h"

namespace qxl {

enum class WallKind {
    Flat,     // neither end on the slope
    InSlope,  // both ends on the slope
    Invalid,  // exactly one end on the slope
};

// Classifies `wall` (an ID_WALL record) by the slope lookups at end 1 and
// then at end 2, with `slope` the course's slope (findSlope of its list), so
// that classifying every wall of a course stays linear.  Reads only.
WallKind classifyWall(const element* wall, CourseSlope slope);

}  // namespace qxl
