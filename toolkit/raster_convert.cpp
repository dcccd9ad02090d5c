// Palette raster to 32-bit window pixels.
#include "toolkit/raster_convert.h"

#include <cstddef>

#include "toolkit/graphics.h"

bool rasterToRgba(std::uint32_t* out, int pitchPixels)
{
    if (out == nullptr || pitchPixels < SCREEN_W) return false;
    // One table lookup per pixel; the table is rebuilt each time because it
    // costs 256 entries against the raster's 786432 pixels.
    std::uint32_t argb[256];
    for (int i = 0; i < 256; i++)
        argb[i] = 0xFF000000u | static_cast<std::uint32_t>(palette[i].r) << 16 |
                  static_cast<std::uint32_t>(palette[i].g) << 8 | palette[i].b;
    for (int y = 0; y < SCREEN_H; y++) {
        const std::uint8_t* src = screenPixels[y];
        std::uint32_t* dst = out + static_cast<std::ptrdiff_t>(y) * pitchPixels;
        for (int x = 0; x < SCREEN_W; x++) dst[x] = argb[src[x]];
    }
    return true;
}
