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

// Rows [first, end) of the raster alone, in the same layout: row `first`
// goes to out, row first + 1 to out + pitchPixels, and so on (what a locked
// part of a texture looks like).  Returns false and writes nothing when `out`
// is null, pitchPixels < SCREEN_W or the rows are not within 0..SCREEN_H with
// first <= end.
bool rasterRowsToRgba(std::uint32_t* out, int pitchPixels, int first, int end);

// The palette as the 256 ARGB8888 values the conversions write.
void paletteToArgb(std::uint32_t argb[256]);

// Raster row y (0 <= y < SCREEN_H, unchecked) through the table `argb`
// (from paletteToArgb) into the SCREEN_W pixels at `out`.
void rasterRowToArgb(int y, std::uint32_t* out, const std::uint32_t argb[256]);

// Writes the whole raster to `out` as R, G, B, A bytes per pixel (A always
// 0xFF), rows top to bottom without padding: the layout of a canvas's
// ImageData.  `out` must hold SCREEN_W * SCREEN_H * 4 bytes; returns false
// and writes nothing when it is null.  Reads the palette on every call.
bool rasterToRgbaBytes(std::uint8_t* out);

}  // namespace qxl
