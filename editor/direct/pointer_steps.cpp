// The pointer in the editor's placing steps.
#include "editor/direct/pointer_steps.h"

#include "editor/views/large_place.h"
#include "editor/views/layout.h"

namespace qxl {

RasterRect courseViewArea()
{
    // Inside the outer border and above the line that halves the screen.
    return {1, 1, MaxX - 1, MaxY / 2 - 1};
}

RasterRect courseArea(const Session& s)
{
    return s.largeView ? largeViewArea() : courseViewArea();
}

UnitGrid courseGrid(const Session& s)
{
    return {s.zoom, s.originX, s.originY};
}

PointerSteer pointSteer(const Session& s)
{
    PointerSteer steer;
    steer.clicks = true;
    steer.point = true;
    steer.area = courseArea(s);
    steer.grid = courseGrid(s);
    return steer;
}

PointerSteer valueSteer()
{
    PointerSteer steer;
    steer.clicks = true;
    steer.wheel = true;
    return steer;
}

EventHooks hooksWith(const Session& s, const PointerSteer& steer)
{
    EventHooks hooks = s.hooks;
    hooks.steer = &steer;
    return hooks;
}

}  // namespace qxl

namespace qxl {

UnitPoint courseUnitAt(const Session& s, int x, int y)
{
    return unitAt(courseGrid(s), x, y);
}

}  // namespace qxl
