// Wall classification by the slope lookup at both ends.
#include "model/wall_kind.h"

#include "model/records.h"
#include "model/slope.h"

namespace qxl {

WallKind classifyWall(const element* wall, const element* course)
{
    bool on1 = BackeOfs(wallX1(*wall), wallY1(*wall), course) != -1;
    bool on2 = BackeOfs(wallX2(*wall), wallY2(*wall), course) != -1;
    if (on1 != on2) return WallKind::Invalid;
    return on1 ? WallKind::InSlope : WallKind::Flat;
}

}  // namespace qxl
