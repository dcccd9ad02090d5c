// What lies under a unit of the course: the record whose drawing passes
// within one unit of it, and whether it is a wall's end.
#pragma once

#include "model/element.h"

namespace qxl {

// A record of a course by its position in the list (1 is the base record),
// and for a wall's end which end (1 or 2); 0 for the whole record.
struct ElementHit {
    int position = 0;  // 0: nothing is there
    int end = 0;
};

// The record of the list from `course` under unit (x, y): one whose drawing
// (elementShape) passes within one unit of it.  Where several are, a wall's
// end comes first, then a wall, the hole, the start plate, the slope and the
// start screen; within one of these the nearer, and of equally near ones the
// later in the list (drawn on top).  The base record is never hit.  Returns
// position 0 when nothing is there or `course` is null.  Reads only; linear
// in the course's length.
ElementHit hitElement(const element* course, long x, long y);

}  // namespace qxl
