// Where the 1024x768 raster goes in a window's drawable area: as large as it
// fits, at a whole enlargement when one fits so that every raster pixel
// becomes the same square block, centred with black bars around it.
#pragma once

namespace qxl {

// A rectangle of drawable pixels.
struct RasterPlacement {
    int x, y, w, h;
};

// Placement of the raster in a drawable of outW x outH pixels.  The largest
// whole factor k >= 1 with 1024k <= outW and 768k <= outH gives a
// 1024k x 768k picture.  A drawable too small even for k = 1 gets the largest
// 4:3 picture that fits (rounded down, at least 1x1 while the drawable has
// any pixel).  Always centred; w and h are 0 for an empty drawable.
RasterPlacement fitRaster(int outW, int outH);

// A position on the raster; outside 0..SCREEN_W-1, 0..SCREEN_H-1 when it is
// not on the picture.
struct RasterPoint {
    int x, y;
};

// The raster pixel under the window point (px, py).  Window points are what
// pointer positions come in (windowW x windowH); the drawable has outW x outH
// pixels, more than points on a HiDPI desktop.  The point's centre is mapped
// through the same placement fitRaster gives the picture, so a pointer over
// the black bars lands outside the raster, and every pixel of an enlarged
// raster pixel gives that raster pixel.  A window or drawable without pixels
// gives (-1, -1).  Sizes above 2^20 count as 2^20 and points beyond 2^21
// either way as 2^21, so that no input overflows.
RasterPoint windowPointToRaster(int px, int py, int windowW, int windowH, int outW, int outH);

}  // namespace qxl
