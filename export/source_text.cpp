// Appending to the export source text: line ends, character set, numbers.
#include "export/source_text.h"

#include <charconv>

void putText(std::string* text, const char* piece)
{
    for (const char* c = piece; *c != '\0'; c++) {
        unsigned char byte = static_cast<unsigned char>(*c);
        if (byte == '\n') {
            text->append("\r\n", 2);
        } else if ((byte == 0xC2 || byte == 0xC3) && c[1] != '\0') {
            // A two-byte UTF-8 sequence for U+0080..U+00FF: the code point is
            // the ISO 8859-1 byte.
            unsigned char low = static_cast<unsigned char>(*++c);
            text->push_back(static_cast<char>(((byte & 0x03) << 6) | (low & 0x3F)));
        } else {
            text->push_back(*c);
        }
    }
}

void putNumber(std::string* text, long long value)
{
    char digits[24];
    std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
    text->append(digits, r.ptr);
}
