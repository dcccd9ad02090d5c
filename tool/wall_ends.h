// Where a wall's two ends lie: on the course's slope or not.  A wall with
// exactly one end on the slope is invalid, because the game can give it a
// ground height at only one end.
#pragma once

#include "model/element.h"

struct WallEnds {
    bool onSlope1;  // end 1 lies on the slope
    bool onSlope2;  // end 2 lies on the slope
    bool invalid() const { return onSlope1 != onSlope2; }
};

// Looks both ends of `wall` up with the slope lookup of the list `course`.
WallEnds wallEnds(const element* wall, element* course);
