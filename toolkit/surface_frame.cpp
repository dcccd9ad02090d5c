// Scaled drawing of the raster into a window surface.
#include "toolkit/surface_frame.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "toolkit/graphics.h"
#include "toolkit/raster_convert.h"

namespace qxl {

namespace {

bool fits(const SurfaceView& s, const RasterPlacement& at)
{
    return s.pixels != nullptr && s.w > 0 && s.h > 0 && s.pitch >= s.w && at.w > 0 && at.h > 0 && at.x >= 0 &&
           at.y >= 0 && at.x <= s.w - at.w && at.y <= s.h - at.h;
}

std::uint32_t* rowAt(const SurfaceView& s, int y)
{
    return s.pixels + static_cast<std::ptrdiff_t>(y) * s.pitch;
}

// The first surface row of the placement that shows raster row `r` or a
// later one: the smallest j with j * SCREEN_H / h >= r.
int firstRowShowing(int r, int h)
{
    return static_cast<int>((static_cast<long>(r) * h + SCREEN_H - 1) / SCREEN_H);
}

// Raster row r at the placement's width into dst.
void drawRow(int r, std::uint32_t* dst, int w, const std::uint32_t argb[256])
{
    if (w == SCREEN_W) {
        rasterRowToArgb(r, dst, argb);
        return;
    }
    if (w % SCREEN_W == 0) {
        // A whole enlargement: each pixel k times, no division per pixel.
        const int k = w / SCREEN_W;
        std::uint32_t row[SCREEN_W];
        rasterRowToArgb(r, row, argb);
        for (int x = 0; x < SCREEN_W; x++) std::fill_n(dst + static_cast<std::ptrdiff_t>(x) * k, k, row[x]);
        return;
    }
    const std::uint8_t* src = screenPixels[r];
    for (int i = 0; i < w; i++) dst[i] = argb[src[static_cast<long>(i) * SCREEN_W / w]];
}

}  // namespace

void fillSurfaceBars(const SurfaceView& s, const RasterPlacement& at)
{
    if (!fits(s, at)) return;
    const std::uint32_t black = 0xFF000000u;
    for (int y = 0; y < s.h; y++) {
        std::uint32_t* row = rowAt(s, y);
        if (y < at.y || y >= at.y + at.h) {
            std::fill_n(row, s.w, black);
            continue;
        }
        std::fill_n(row, at.x, black);
        std::fill(row + at.x + at.w, row + s.w, black);
    }
}

RowRun rasterRowsToSurface(const SurfaceView& s, const RasterPlacement& at, RowRun rows)
{
    if (!fits(s, at) || rows.first < 0 || rows.end > SCREEN_H || rows.first >= rows.end) return {0, 0};
    const int first = firstRowShowing(rows.first, at.h), end = firstRowShowing(rows.end, at.h);
    std::uint32_t argb[256];
    paletteToArgb(argb);
    int shown = -1;  // the raster row the previous surface row shows
    for (int j = first; j < end; j++) {
        int r = static_cast<int>(static_cast<long>(j) * SCREEN_H / at.h);
        std::uint32_t* dst = rowAt(s, at.y + j) + at.x;
        if (r == shown) {
            std::memcpy(dst, rowAt(s, at.y + j - 1) + at.x, static_cast<std::size_t>(at.w) * sizeof *dst);
        } else {
            drawRow(r, dst, at.w, argb);
            shown = r;
        }
    }
    return {at.y + first, at.y + end};
}

}  // namespace qxl
