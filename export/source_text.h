// Appending to the export source text.  The calculator's assembler wants CR LF
// line ends and ISO 8859-1 text, while the pieces in this program are written
// as UTF-8 literals with "\n"; these helpers translate as they append, so
// that the text is the same bytes whatever platform builds it.
#pragma once

#include <string>

namespace qxl {

// Appends `piece` to *text with every "\n" as the two bytes CR LF and every
// UTF-8 character U+0080..U+00FF (å, ä, ö and their kin) as its single
// ISO 8859-1 byte.  Other bytes are copied unchanged.
void putText(std::string* text, const char* piece);

// Appends `value` as a plain signed decimal: an optional minus sign and the
// digits, without leading zeros, padding or separators.
void putNumber(std::string* text, long long value);

}  // namespace qxl
