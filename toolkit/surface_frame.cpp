// Scaled drawing of the raster into a window surface.
#include "toolkit/surface_frame.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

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

// The raster rows (or columns) [first, end) that picture row (column) j of
// `size` averages when the picture is smaller than the raster's `full`:
// together the picture's rows cover every raster row once, so that no row
// is dropped (a dropped row turns an 8 into a 0).
struct Span {
    int first, end;
};

Span spanOf(int j, int size, int full)
{
    const int first = static_cast<int>(static_cast<long>(j) * full / size);
    const int end = static_cast<int>(static_cast<long>(j + 1) * full / size);
    return {first, std::max(end, first + 1)};
}

// The mean of the colours in a box of raster pixels, channel by channel.
std::uint32_t boxMean(Span rows, Span cols, const std::uint32_t argb[256])
{
    std::uint32_t r = 0, g = 0, b = 0, n = 0;
    for (int y = rows.first; y < rows.end; y++)
        for (int x = cols.first; x < cols.end; x++) {
            const std::uint32_t c = argb[screenPixels[y][x]];
            r += (c >> 16) & 0xFF;
            g += (c >> 8) & 0xFF;
            b += c & 0xFF;
            n++;
        }
    return 0xFF000000u | ((r + n / 2) / n) << 16 | ((g + n / 2) / n) << 8 | ((b + n / 2) / n);
}

// Raster rows `rows` into a placement smaller than the raster: each picture
// pixel the mean of the raster pixels it covers.
RowRun smoothRowsToSurface(const SurfaceView& s, const RasterPlacement& at, RowRun rows,
                           const std::uint32_t argb[256])
{
    // The first picture row whose span reaches raster row rows.first, and
    // the first whose span starts at rows.end or later.
    int first = std::max(0, firstRowShowing(rows.first, at.h) - 1);
    while (first < at.h && spanOf(first, at.h, SCREEN_H).end <= rows.first) first++;
    const int end = std::min(at.h, firstRowShowing(rows.end, at.h));
    std::vector<Span> cols(static_cast<std::size_t>(at.w));
    for (int i = 0; i < at.w; i++) cols[static_cast<std::size_t>(i)] = spanOf(i, at.w, SCREEN_W);
    for (int j = first; j < end; j++) {
        const Span r = spanOf(j, at.h, SCREEN_H);
        std::uint32_t* dst = rowAt(s, at.y + j) + at.x;
        for (int i = 0; i < at.w; i++) dst[i] = boxMean(r, cols[static_cast<std::size_t>(i)], argb);
    }
    return {at.y + first, at.y + end};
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
    if (at.w < SCREEN_W || at.h < SCREEN_H) return smoothRowsToSurface(s, at, rows, argb);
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
