// The raster drawn into a window's own 32-bit pixel surface, scaled and
// placed as window_fit.h says, one run of rows at a time: what a window
// without a GPU behind it shows, with no texture and no second copy between.
#pragma once

#include <cstdint>

#include "toolkit/shown_raster.h"
#include "toolkit/window_fit.h"

namespace qxl {

// A window surface: w x h pixels in the ARGB8888 layout (one native-endian
// uint32 0xAARRGGBB each; the window ignores alpha), row y at
// pixels + y * pitch.  The caller owns the pixels.
struct SurfaceView {
    std::uint32_t* pixels;
    int pitch, w, h;
};

// Fills every surface pixel outside `at` with opaque black.  Does nothing
// unless `at` lies within the surface (as fitRaster(s.w, s.h) does) and the
// surface has pixels with pitch >= w.
void fillSurfaceBars(const SurfaceView& s, const RasterPlacement& at);

// Draws raster rows `rows` at `at`.  At the raster's size or larger, nearest
// pixel: surface pixel (at.x + i, at.y + j) shows raster pixel
// (i * SCREEN_W / at.w, j * SCREEN_H / at.h), so a whole enlargement k gives
// k x k blocks.  Smaller, smoothly: each surface pixel is the mean of the
// raster pixels it covers, and together they cover every raster pixel, so
// that none is dropped.  Either way a part of the raster drawn alone gives
// the very pixels a whole frame gives.
// Returns the surface rows written.  Writes nothing and returns an empty run
// when `rows` is empty or not within 0..SCREEN_H, `at` is empty or reaches
// outside the surface, or the surface has no pixels or pitch < w.
RowRun rasterRowsToSurface(const SurfaceView& s, const RasterPlacement& at, RowRun rows);

}  // namespace qxl
