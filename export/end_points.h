// The end-point records: a free wall end is written as a wall of zero length
// through the point, at right angles to its wall, so that the game can bounce
// the ball off the bare end.
#pragma once

#include <string>

#include "model/element.h"
#include "model/slope.h"

namespace qxl {

// Appends to *text the end-point record of the point (x, y) (unshifted course
// coordinates) of a wall exported at `angle` (0..179): type 2 on flat ground,
// type 6 with the ground height when slopeHeightAt finds the point on the slope of
// the course from `pLev`.  Reads the course only.
void exportEndPt(std::string* text, int angle, long x, long y, const element* pLev);

// exportEndPt with the course's slope found beforehand (findSlope), so that a
// course's walls cost one search for it.  Same text.
void exportEndPt(std::string* text, int angle, long x, long y, CourseSlope slope);

}  // namespace qxl
