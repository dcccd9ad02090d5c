// The window title: the name, the unsaved mark, the translated "untitled",
// and names that are not UTF-8 shown readable around U+FFFD.
#include <gtest/gtest.h>

#include <string>

#include "editor/text/translation.h"
#include "editor/document/window_title.h"

namespace qxl {

namespace {

const char* const LOCALE_DIR = QXL_BINARY_DIR "/share/locale";
const std::string FFFD = "\xEF\xBF\xBD";

TEST(WindowTitle, NameMarkAndTranslatedUntitled)
{
    EXPECT_EQ(windowTitle("BANOR.QXL", false), "BANOR.QXL – qxledit");
    EXPECT_EQ(windowTitle("BANOR.QXL", true), "*BANOR.QXL – qxledit");
    EXPECT_EQ(windowTitle("", true), "*namnlös – qxledit");
    initTranslation(LOCALE_DIR, "en");
    EXPECT_EQ(windowTitle("", false), "untitled – qxledit");
    EXPECT_EQ(windowTitle("", true), "*untitled – qxledit");
    initTranslation(LOCALE_DIR, "sv");
}

TEST(WindowTitle, BytesThatAreNotUtf8BecomeTheReplacementCharacter)
{
    const struct {
        std::string name;
        std::string shown;
    } cases[] = {
        {"L\xe4tt.QXL", "L" + FFFD + "tt.QXL"},                      // Latin-1
        {"L\xc3\xa4tt.QXL", "L\xc3\xa4tt.QXL"},                      // UTF-8 stays
        {"\xf0\x9f\x98\x80.QXL", "\xf0\x9f\x98\x80.QXL"},            // four bytes
        {"A\xc3", "A" + FFFD},                                       // cut at the end
        {"\xc0\xaf", FFFD + FFFD},                                   // overlong "/"
        {"\xe0\x80\xaf", FFFD + FFFD + FFFD},                        // overlong, three bytes
        {"\xed\xa0\x80", FFFD + FFFD + FFFD},                        // a surrogate
        {"\xf4\x90\x80\x80", FFFD + FFFD + FFFD + FFFD},             // beyond U+10FFFF
        {"\xff\xfe", FFFD + FFFD},
        {"\xe4\x80", FFFD + FFFD},                                   // three-byte start, one follower
    };
    for (const auto& c : cases) EXPECT_EQ(windowTitle(c.name, true), "*" + c.shown + " – qxledit") << c.shown;
}

}  // namespace

}  // namespace qxl
