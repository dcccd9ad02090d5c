// Wall classification by the slope lookup at both ends.
#include "model/wall_kind.h"

WallKind classifyWall(const element* wall, CourseSlope slope)
{
    const std::int16_t* c = wall->coords;
    bool on1 = BackeOfs(c[0], c[1], slope) != -1;
    bool on2 = BackeOfs(c[2], c[3], slope) != -1;
    if (on1 != on2) return WallKind::Invalid;
    return on1 ? WallKind::InSlope : WallKind::Flat;
}
