// The editor's 8x8 bitmap font, indexed by code page 437 byte.
#pragma once

namespace qxl {

// font8x8[b][row]: the glyph of byte b, top row first; bit 7 is the leftmost
// pixel.  Generated data, see tools/mkfont.py.
extern const unsigned char font8x8[256][8];

}  // namespace qxl
