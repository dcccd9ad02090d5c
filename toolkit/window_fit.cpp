// The raster's place in the window: whole-factor enlargement, else the
// largest 4:3 picture that fits.
#include "toolkit/window_fit.h"

#include <algorithm>
#include <limits>

#include "toolkit/floor_division.h"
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

namespace {

// No screen comes near these sizes; taking larger values as these keeps the
// products below in range for any int without changing any real mapping.
constexpr long long MAX_SIZE = 1LL << 20;
constexpr long long MAX_POINT = 1LL << 21;

long long bounded(long long v, long long lo, long long hi)
{
    return std::max(lo, std::min(hi, v));
}

// The drawable pixel under the centre of window point p: (p + 1/2) * out / win.
long long pointToPixel(int p, int win, int out)
{
    long long point = bounded(p, -MAX_POINT, MAX_POINT);
    return floorDiv((2 * point + 1) * bounded(out, 0, MAX_SIZE), 2 * bounded(win, 1, MAX_SIZE));
}

int clampToInt(long long v)
{
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace

RasterPoint windowPointToRaster(int px, int py, int windowW, int windowH, int outW, int outH)
{
    outW = static_cast<int>(bounded(outW, 0, MAX_SIZE));
    outH = static_cast<int>(bounded(outH, 0, MAX_SIZE));
    RasterPlacement fit = fitRaster(outW, outH);
    if (windowW <= 0 || windowH <= 0 || fit.w <= 0 || fit.h <= 0) return {-1, -1};
    long long dx = pointToPixel(px, windowW, outW) - fit.x;
    long long dy = pointToPixel(py, windowH, outH) - fit.y;
    return {clampToInt(floorDiv(dx * SCREEN_W, fit.w)), clampToInt(floorDiv(dy * SCREEN_H, fit.h))};
}

}  // namespace qxl
