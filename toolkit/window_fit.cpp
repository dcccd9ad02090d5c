// The raster's place in the window: whole-factor enlargement, else the
// largest 4:3 picture that fits.
#include "toolkit/window_fit.h"

#include <algorithm>

#include "toolkit/graphics.h"

namespace qxl {

RasterPlacement fitRaster(int outW, int outH)
{
    if (outW <= 0 || outH <= 0) return {0, 0, 0, 0};
    int k = std::min(outW / SCREEN_W, outH / SCREEN_H);
    long w, h;
    if (k >= 1) {
        w = static_cast<long>(SCREEN_W) * k;
        h = static_cast<long>(SCREEN_H) * k;
    } else if (static_cast<long>(outW) * SCREEN_H <= static_cast<long>(outH) * SCREEN_W) {
        // The width is the tighter limit.
        w = outW;
        h = std::max(1L, static_cast<long>(outW) * SCREEN_H / SCREEN_W);
    } else {
        h = outH;
        w = std::max(1L, static_cast<long>(outH) * SCREEN_W / SCREEN_H);
    }
    return {static_cast<int>((outW - w) / 2), static_cast<int>((outH - h) / 2), static_cast<int>(w),
            static_cast<int>(h)};
}

}  // namespace qxl
