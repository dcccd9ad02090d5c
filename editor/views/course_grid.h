// The large view's grid: where course units lie, for placing by eye.
#pragma once

#include "toolkit/pointer_steer.h"

namespace qxl {

// The grid is drawn from this zoom up; below it the dots would merge.
constexpr int GRID_FROM_ZOOM = 4;

// Draws the grid of the units of zoom `zoom` whose unit (0, 0) has its
// top-left pixel at (originX, originY), over the raster rectangle `area`
// (the current viewport must have its origin at the raster's, and clip):
// a dim dot (blue) at every unit's top-left pixel, and a brighter line (dark
// grey) along the left column of every unit x that is a multiple of 10 and
// the bottom row of every such unit y.  Nothing below GRID_FROM_ZOOM.
// Keeps the colour.
void drawCourseGrid(int zoom, long originX, long originY, const RasterRect& area);

}  // namespace qxl
