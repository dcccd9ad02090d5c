// The raster-to-unit mapping of the pointer over a zoomed grid.
#include "toolkit/pointer_steer.h"

#include "toolkit/floor_division.h"

namespace qxl {

UnitPoint unitAt(const UnitGrid& grid, int x, int y)
{
    std::int64_t zoom = grid.zoom < 1 ? 1 : grid.zoom;
    // Unit x covers columns originX + zoom*x .. + zoom - 1; unit y covers rows
    // originY - zoom*y .. + zoom - 1, so y counts blocks upwards from the row
    // below originY's block.  Formed in 64 bits (a long has 32 on Windows): no
    // int input overflows.
    std::int64_t ux = floorDiv(static_cast<std::int64_t>(x) - grid.originX, zoom);
    std::int64_t uy = floorDiv(static_cast<std::int64_t>(grid.originY) - y + zoom - 1, zoom);
    return {ux, uy};
}

}  // namespace qxl
