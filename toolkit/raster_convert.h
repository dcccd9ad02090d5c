// Turning the 8-bit palette raster into 32-bit pixels for a window surface.
#pragma once

#include <cstdint>

namespace qxl {

// Writes the whole raster (screenPixels looked up in palette) to `out` in the
// SDL_PIXELFORMAT_ARGB8888 layout: one native-endian uint32 per pixel holding
// 0xAARRGGBB, alpha always 0xFF.  Row y starts at out + y * pitchPixels, so
// `out` must hold SCREEN_H rows of pitchPixels >= SCREEN_W pixels; the pixels
// of a row past SCREEN_W are left alone.  Returns false and writes nothing
// when `out` is null or pitchPixels < SCREEN_W.  Reads the palette on every
// call, so palette changes show at the next conversion.
bool rasterToRgba(std::uint32_t* out, int pitchPixels);

}  // namespace qxl
