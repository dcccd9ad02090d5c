// Palette raster to 32-bit window pixels and canvas bytes.
#include "toolkit/raster_convert.h"

#include <cstddef>
#include <cstring>

#include "toolkit/graphics.h"

namespace qxl {

namespace {

static_assert(SCREEN_W % 8 == 0, "rows are converted eight pixels at a time");

// One row through the table.  On little-endian machines eight source pixels
// are read as one word and taken apart by shifts: about two thirds of the
// time of the plain loop, which the compiler vectorises poorly.
void convertRow(const std::uint8_t* src, std::uint32_t* dst, const std::uint32_t* argb)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    for (int x = 0; x < SCREEN_W; x += 8) {
        std::uint64_t w;
        std::memcpy(&w, src + x, sizeof w);
        for (int i = 0; i < 8; i++) dst[x + i] = argb[(w >> (8 * i)) & 0xFF];
    }
#else
    for (int x = 0; x < SCREEN_W; x++) dst[x] = argb[src[x]];
#endif
}

}  // namespace

void paletteToArgb(std::uint32_t argb[256])
{
    for (int i = 0; i < 256; i++)
        argb[i] = 0xFF000000u | static_cast<std::uint32_t>(palette[i].r) << 16 |
                  static_cast<std::uint32_t>(palette[i].g) << 8 | palette[i].b;
}

void rasterRowToArgb(int y, std::uint32_t* out, const std::uint32_t argb[256])
{
    convertRow(screenPixels[y], out, argb);
}

bool rasterRowsToRgba(std::uint32_t* out, int pitchPixels, int first, int end)
{
    if (out == nullptr || pitchPixels < SCREEN_W || first < 0 || end > SCREEN_H || first > end) return false;
    // The table is rebuilt each time: 256 entries against up to 786432
    // pixels, and palette changes show at once.
    std::uint32_t argb[256];
    paletteToArgb(argb);
    for (int y = first; y < end; y++)
        convertRow(screenPixels[y], out + static_cast<std::ptrdiff_t>(y - first) * pitchPixels, argb);
    return true;
}

bool rasterToRgba(std::uint32_t* out, int pitchPixels)
{
    return rasterRowsToRgba(out, pitchPixels, 0, SCREEN_H);
}

bool rasterToRgbaBytes(std::uint8_t* out)
{
    if (out == nullptr) return false;
    std::uint8_t rgba[256][4];
    for (int i = 0; i < 256; i++) {
        rgba[i][0] = palette[i].r;
        rgba[i][1] = palette[i].g;
        rgba[i][2] = palette[i].b;
        rgba[i][3] = 0xFF;
    }
    for (int y = 0; y < SCREEN_H; y++) {
        std::uint8_t* row = out + static_cast<std::ptrdiff_t>(y) * SCREEN_W * 4;
        for (int x = 0; x < SCREEN_W; x++) std::memcpy(row + 4 * x, rgba[screenPixels[y][x]], 4);
    }
    return true;
}

}  // namespace qxl
