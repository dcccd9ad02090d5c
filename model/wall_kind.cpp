// Wall classification by the slope lookup at both ends.
#include "model/wall_kind.h"

#include "model/records.h"

namespace qxl {

WallKind classifyWall(const element* wall, CourseSlope slope)
{
    bool on1 = slopeHeightAt(wallX1(*wall), wallY1(*wall), slope) != -1;
    bool on2 = slopeHeightAt(wallX2(*wall), wallY2(*wall), slope) != -1;
    if (on1 != on2) return WallKind::Invalid;
    return on1 ? WallKind::InSlope : WallKind::Flat;
}

}  // namespace qxl
