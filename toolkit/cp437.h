// The one place where the editor's UTF-8 texts become code page 437 bytes,
// the encoding of the screen font.
#pragma once

#include <string>

namespace qxl {

// Converts UTF-8 to code page 437.  Characters the code page lacks, and bytes
// that are not valid UTF-8, become '?'.
std::string toCp437(const char* utf8);

// Converts one code page 437 byte to UTF-8.
std::string cp437ToUtf8(unsigned char byte);

}  // namespace qxl
