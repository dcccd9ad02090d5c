// The window title's text.
#include "editor/document/window_title.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "editor/text/texts.h"
#include "editor/text/translation.h"

namespace qxl {

namespace {

// U+FFFD REPLACEMENT CHARACTER in UTF-8.
constexpr const char* REPLACEMENT = "\xEF\xBF\xBD";

// The length of the valid UTF-8 sequence that starts at s[i], or 0: no
// overlong forms, no surrogates, nothing beyond U+10FFFF.
std::size_t validSequence(const std::string& s, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
    const unsigned b0 = byte(i);
    if (b0 < 0x80) return 1;
    std::size_t length = 0;
    unsigned low = 0x80, high = 0xBF;  // the range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) length = 2;
    else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        if (b0 == 0xE0) low = 0xA0;   // overlong below U+0800
        if (b0 == 0xED) high = 0x9F;  // the surrogates U+D800..U+DFFF
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        if (b0 == 0xF0) low = 0x90;   // overlong below U+10000
        if (b0 == 0xF4) high = 0x8F;  // beyond U+10FFFF
    } else {
        return 0;
    }
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; k++)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

// The window system takes UTF-8 only and may drop a whole title that is not:
// each byte that starts no valid character becomes U+FFFD, the rest stays.
std::string asUtf8(const std::string& name)
{
    std::string shown;
    for (std::size_t i = 0; i < name.size();) {
        std::size_t n = validSequence(name, i);
        if (n == 0) {
            shown += REPLACEMENT;
            i++;
        } else {
            shown.append(name, i, n);
            i += n;
        }
    }
    return shown;
}

}  // namespace

std::string windowTitle(const std::string& projectName, bool unsaved, const std::string& importedFrom)
{
    std::string title = unsaved ? TXT_TITLE_UNSAVED_MARK : "";
    if (!projectName.empty()) {
        title += asUtf8(projectName);
    } else if (!importedFrom.empty()) {
        const std::string from = asUtf8(importedFrom);
        std::vector<char> text(std::strlen(tr(TXT_TITLE_IMPORTED)) + from.size() + 1);
        std::snprintf(text.data(), text.size(), tr(TXT_TITLE_IMPORTED), from.c_str());
        title += text.data();
    } else {
        title += tr(TXT_TITLE_UNNAMED);
    }
    return title + TXT_TITLE_SUFFIX;
}

}  // namespace qxl
