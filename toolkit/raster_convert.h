// Turning the 8-bit palette raster into 32-bit pixels for a window surface
// or a browser canvas.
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

// Writes the whole raster to `out` as R, G, B, A bytes per pixel (A always
// 0xFF), rows top to bottom without padding: the layout of a canvas's
// ImageData.  `out` must hold SCREEN_W * SCREEN_H * 4 bytes; returns false
// and writes nothing when it is null.  Reads the palette on every call.
bool rasterToRgbaBytes(std::uint8_t* out);

}  // namespace qxl
