// The one place where the editor's UTF-8 texts become code page 437 bytes,
// the encoding of the screen font.
#pragma once

#include <string>

namespace qxl {

// The byte that stands for a character code page 437 lacks: 0 never ends up
// in a converted text otherwise (UTF-8 input ends at its first 0), and the
// font shows it as the replacement glyph.
constexpr unsigned char CP437_NONE = 0;

// Converts UTF-8 to code page 437, one byte per character.  Characters the
// code page lacks, and bytes that are not valid UTF-8, become CP437_NONE.
std::string toCp437(const char* utf8);

// Converts one code page 437 byte to UTF-8; CP437_NONE gives U+FFFD, the
// replacement character.
std::string cp437ToUtf8(unsigned char byte);

}  // namespace qxl
