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

}  // namespace qxl
