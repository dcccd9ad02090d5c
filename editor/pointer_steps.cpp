// The pointer in the editor's placing steps.
#include "editor/pointer_steps.h"

#include "editor/editor_globals.h"
#include "editor/window_close.h"

RasterRect courseViewArea()
{
    // Inside the outer border and above the line that halves the screen.
    return {1, 1, MaxX - 1, MaxY / 2 - 1};
}

UnitGrid courseGrid()
{
    return {PXL, winX, winY};
}

PointerSteer pointSteer()
{
    PointerSteer s;
    s.clicks = true;
    s.point = true;
    s.area = courseViewArea();
    s.grid = courseGrid();
    return s;
}

PointerSteer valueSteer()
{
    PointerSteer s;
    s.clicks = true;
    s.wheel = true;
    return s;
}

EventHooks hooksWith(const PointerSteer& steer)
{
    EventHooks hooks = editorHooks();
    hooks.steer = &steer;
    return hooks;
}
