// How a step prompt takes the pointer: where a point follows it and on which
// grid of zoomed units, and whether clicks and the wheel count.  A caller
// hands this to the prompts through EventHooks::steer; without it every
// pointer event is passed over, as before.
#pragma once

#include <cstdint>

namespace qxl {

// A rectangle of raster pixels, both corners included.
struct RasterRect {
    int left, top, right, bottom;
};

// Whether (x, y) lies in r.
inline bool rectContains(const RasterRect& r, int x, int y)
{
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

// A grid of zoom x zoom pixel blocks with y growing upwards: unit (x, y) has
// its top-left pixel at (originX + zoom * x, originY - zoom * y).
struct UnitGrid {
    int zoom;  // at least 1
    int originX, originY;
};

// A unit of a UnitGrid.  64 bits so that no raster position overflows it.
struct UnitPoint {
    std::int64_t x, y;
};

// The unit whose block holds raster pixel (x, y), also outside the course: the
// inverse of where the grid puts its units.  A zoom below 1 counts as 1.
UnitPoint unitAt(const UnitGrid& grid, int x, int y);

struct PointerSteer {
    // Left press confirms as Enter does (a point step first takes the unit
    // under the pointer when it is over `area`); right press is Esc.
    bool clicks = false;
    // Wheel steps change the value by one step each, ten with Shift (the
    // direction prompt turns by one quarter per step, Shift or not).
    bool wheel = false;
    // The point of a point prompt follows the pointer while it is over
    // `area`, on `grid`; the pointer is then a crosshair there.
    bool point = false;
    RasterRect area{0, 0, -1, -1};
    UnitGrid grid{1, 0, 0};
};

}  // namespace qxl
