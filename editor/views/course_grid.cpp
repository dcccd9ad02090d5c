// The large view's grid of dots and lines every ten units.
#include "editor/views/course_grid.h"

#include <cstdint>

#include "toolkit/graphics.h"

namespace qxl {

namespace {

constexpr long GRID_STEP = 10;

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

bool tenth(std::int64_t unit)
{
    return unit % GRID_STEP == 0;
}

}  // namespace

void drawCourseGrid(int zoom, long originX, long originY, const RasterRect& area)
{
    if (zoom < GRID_FROM_ZOOM) return;
    const int color = getcolor();
    const std::int64_t z = zoom;
    // Unit x's left column is originX + z*x, unit y's top row originY - z*y.
    const std::int64_t x0 = floorDiv(area.left - originX, z), x1 = floorDiv(area.right - originX, z);
    const std::int64_t y0 = floorDiv(originY - area.bottom, z), y1 = floorDiv(originY + z - 1 - area.top, z);
    setcolor(BLUE);
    for (std::int64_t y = y0; y <= y1; y++)
        for (std::int64_t x = x0; x <= x1; x++) {
            const int px = static_cast<int>(originX + z * x), py = static_cast<int>(originY - z * y);
            line(px, py, px, py);
        }
    setcolor(DARKGRAY);
    for (std::int64_t x = x0; x <= x1; x++)
        if (tenth(x)) {
            const int px = static_cast<int>(originX + z * x);
            line(px, area.top, px, area.bottom);
        }
    for (std::int64_t y = y0; y <= y1; y++)
        if (tenth(y)) {
            const int py = static_cast<int>(originY - z * y + z - 1);
            line(area.left, py, area.right, py);
        }
    setcolor(color);
}

}  // namespace qxl
