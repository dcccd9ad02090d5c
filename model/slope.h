// Slope height lookup: whether a point lies on a course's slope, and how high
// the ground is there.
#pragma once

#include "model/element.h"

namespace qxl {

// Returns -1 when (x, y) is not on the first ID_SLOPE record of the list from
// `base` (or there is none), otherwise the ground height there, 0..height.
// The rectangle x0..x0+length, y0..y0+width includes its border.  Reads only.
int BackeOfs(long x, long y, const element* base);

}  // namespace qxl
