// The slope lookup at both ends of a wall.
#include "tool/wall_ends.h"

#include "model/slope.h"

WallEnds wallEnds(const element* wall, element* course)
{
    const std::int16_t* c = wall->coords;
    return {BackeOfs(c[0], c[1], course) != -1, BackeOfs(c[2], c[3], course) != -1};
}
