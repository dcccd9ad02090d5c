// UTF-8 to code page 437 and back.  The upper half of the table is the
// standard code page 437 assignment; the lower half is ASCII.
#include "toolkit/cp437.h"

#include <cstdint>

namespace qxl {

namespace {

// Both directions share this table, whose index plus 0x80 is the code page byte. Going in, the
// text is decoded one code point at a time and each one above ASCII is searched for linearly;
// going out, the byte indexes the table directly and the result is encoded as UTF-8. The order of
// the entries is therefore the mapping itself.
const char32_t CP437_UPPER[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Decodes one UTF-8 sequence at s; returns its code point and advances s.
// Malformed input yields 0xFFFD and advances one byte.
char32_t decodeUtf8(const unsigned char*& s)
{
    unsigned char c = *s;
    // The lead byte's high bits give the number of continuation bytes; a stray continuation byte
    // or 0xF8 and above gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0) {
        s++;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload: 0xC3 0xA9 gives 0x03 here, then (0x03 << 6) | 0x29 =
    // 0xE9.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int i = 1; i <= extra; i++) {
        // The terminating zero fails this test too, so a sequence cut off by the end of the string
        // never reads past it.
        if ((s[i] & 0xC0) != 0x80) {
            s++;
            return 0xFFFD;
        }
        cp = (cp << 6) | (s[i] & 0x3F);
    }
    s += extra + 1;
    return cp;
}

}  // namespace

std::string toCp437(const char* utf8)
{
    std::string out;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(utf8);
    while (*s != 0) {
        char32_t cp = decodeUtf8(s);
        if (cp < 0x80) {
            out += static_cast<char>(cp);
            continue;
        }
        // 0xFFFD is not in the table, so malformed bytes keep this default as well.
        char mapped = '?';
        for (int i = 0; i < 128; i++)
            if (CP437_UPPER[i] == cp) {
                // 0x00E9 sits at index 2 and becomes byte 0x82.
                mapped = static_cast<char>(0x80 + i);
                break;
            }
        out += mapped;
    }
    return out;
}

std::string cp437ToUtf8(unsigned char byte)
{
    char32_t cp = byte < 0x80 ? byte : CP437_UPPER[byte - 0x80];
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // Three bytes are enough, as no table entry exceeds 0xFFFF: 0x2502 becomes E2 94 82.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace qxl
