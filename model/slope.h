// Slope height lookup: whether a point lies on a course's slope, and how high
// the ground is there.
#pragma once

#include "model/element.h"

namespace qxl {

// The slope record that every lookup of one course uses, found once, so that
// a pass over a course's records costs one search for it instead of one per
// point.  A null record means the course has no slope.
struct CourseSlope {
    const element* record;
};

// Returns the first ID_SLOPE record of the list from `base` (null when there
// is none or `base` is null).  Reads only; the result is valid while the list
// is unchanged.
CourseSlope findSlope(const element* base);

// Returns -1 when (x, y) is not on the first ID_SLOPE record of the list from
// `base` (or there is none), otherwise the ground height there, 0..height.
// The rectangle x0..x0+length, y0..y0+width includes its border.  Reads only.
int slopeHeightAt(long x, long y, const element* base);

// slopeHeightAt with the slope found beforehand: for `slope` = findSlope(base) it
// gives exactly slopeHeightAt(x, y, base), in constant time.  Reads only.
int slopeHeightAt(long x, long y, CourseSlope slope);

}  // namespace qxl
