// The raster-to-unit mapping of the pointer over a zoomed grid.
#include "toolkit/pointer_steer.h"

namespace qxl {

namespace {

long floorDiv(long a, long b)
{
    long q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace

UnitPoint unitAt(const UnitGrid& grid, int x, int y)
{
    long zoom = grid.zoom < 1 ? 1 : grid.zoom;
    // Unit x covers columns originX + zoom*x .. + zoom - 1; unit y covers rows
    // originY - zoom*y .. + zoom - 1, so y counts blocks upwards from the row
    // below originY's block.  Formed in long: no int input overflows.
    long ux = floorDiv(static_cast<long>(x) - grid.originX, zoom);
    long uy = floorDiv(static_cast<long>(grid.originY) - y + zoom - 1, zoom);
    return {ux, uy};
}

}  // namespace qxl
