// Appending to the export source text: line ends, character set, numbers.
#include "export/source_text.h"

#include <charconv>

namespace qxl {

void putText(std::string* text, const char* piece)
{
    // Translated through a small buffer: one append per piece instead of one
    // per byte keeps the export of a full project well under its time budget.
    char buffer[256];
    std::size_t used = 0;
    for (const char* c = piece; *c != '\0'; c++) {
        if (used + 2 > sizeof buffer) {
            text->append(buffer, used);
            used = 0;
        }
        unsigned char byte = static_cast<unsigned char>(*c);
        if (byte == '\n') {
            buffer[used++] = '\r';
            buffer[used++] = '\n';
        } else if ((byte == 0xC2 || byte == 0xC3) && c[1] != '\0') {
            // A two-byte UTF-8 sequence for U+0080..U+00FF: the code point is
            // the ISO 8859-1 byte.
            unsigned char low = static_cast<unsigned char>(*++c);
            buffer[used++] = static_cast<char>(((byte & 0x03) << 6) | (low & 0x3F));
        } else {
            buffer[used++] = *c;
        }
    }
    text->append(buffer, used);
}

void putNumber(std::string* text, long long value)
{
    char digits[24];
    std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
    text->append(digits, static_cast<std::size_t>(r.ptr - digits));
}

}  // namespace qxl
