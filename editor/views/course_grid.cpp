// The large view's grid of dots and lines every ten units.
#include "editor/views/course_grid.h"

#include <algorithm>
#include <cstdint>

#include "toolkit/floor_division.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

constexpr long GRID_STEP = 10;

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
    // The dots go straight into the raster, cut to the area and the raster:
    // tens of thousands of one-pixel lines would cost more than the course.
    const std::int64_t left = std::max<std::int64_t>(area.left, 0), right = std::min<std::int64_t>(area.right, SCREEN_W - 1);
    const std::int64_t top = std::max<std::int64_t>(area.top, 0), bottom = std::min<std::int64_t>(area.bottom, SCREEN_H - 1);
    for (std::int64_t y = y0; y <= y1; y++) {
        const std::int64_t py = originY - z * y;
        if (py < top || py > bottom) continue;
        std::uint8_t* row = screenPixels[py];
        for (std::int64_t x = x0; x <= x1; x++) {
            const std::int64_t px = originX + z * x;
            if (px >= left && px <= right) row[px] = BLUE;
        }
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
