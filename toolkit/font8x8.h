// The editor's 8x8 bitmap font, indexed by code page 437 byte.
#pragma once

#include <cstring>

namespace qxl {

// font8x8[b][row]: the glyph of byte b, top row first; bit 7 is the leftmost
// pixel.  Generated data, see tools/mkfont.py.  A byte the font has no glyph
// for, and byte 0 (CP437_NONE: a character outside the code page), hold
// fontReplacement, so a text never loses a character silently.
extern const unsigned char font8x8[256][8];
extern const unsigned char fontReplacement[8];

// Whether byte b is drawn with a glyph of its own rather than the
// replacement glyph.
inline bool fontHasGlyph(unsigned char b)
{
    return std::memcmp(font8x8[b], fontReplacement, sizeof fontReplacement) != 0;
}

}  // namespace qxl
