// The catalogs against the screen: every character of every original and
// every translation has a glyph of its own in the font (one the font lacks
// would show as the replacement glyph; this names each, so that a
// translator learns of it before a user sees it), and every question shows
// the keys that its language answers it with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/po_catalog.h"
#include "toolkit/cp437.h"
#include "toolkit/font8x8.h"

namespace qxl {

namespace {

// The UTF-8 characters of `text` that the screen cannot show.
std::vector<std::string> unshownCharacters(const std::string& text)
{
    std::vector<std::string> unshown;
    for (size_t i = 0; i < text.size();) {
        size_t len = 1;
        while (i + len < text.size() && (static_cast<unsigned char>(text[i + len]) & 0xC0) == 0x80) len++;
        std::string ch = text.substr(i, len);
        i += len;
        if (ch == "\n") continue;  // only the console message has one
        std::string bytes = toCp437(ch.c_str());
        if (bytes.size() != 1 || !fontHasGlyph(static_cast<unsigned char>(bytes[0]))) unshown.push_back(ch);
    }
    return unshown;
}

TEST(CatalogFont, EveryCharacterOfEveryTextHasAGlyph)
{
    const std::vector<std::string> files = poFiles();
    ASSERT_FALSE(files.empty()) << "no po/*.po";
    for (const std::string& file : files) {
        std::vector<PoMessage> messages;
        std::string error;
        ASSERT_TRUE(readPoFile(file, &messages, &error)) << error;
        ASSERT_GT(messages.size(), 50u) << file;
        for (const PoMessage& m : messages) {
            if (m.msgid.empty()) continue;  // the header
            for (const std::string& ch : unshownCharacters(m.msgid))
                ADD_FAILURE() << file << ": the font has no glyph for \"" << ch << "\" in the original \"" << m.msgid << "\"";
            for (const std::string& ch : unshownCharacters(m.msgstr))
                ADD_FAILURE() << file << ": the font has no glyph for \"" << ch << "\" in the translation \""
                              << m.msgstr << "\" of \"" << m.msgid << "\"";
        }
    }
}

// The translation of "JN" are the answer keys (editor/dialogs/yes_no_keys.cpp); a
// question shows the original's as "(J/N)".
TEST(CatalogQuestions, EveryQuestionShowsTheKeysOfItsLanguage)
{
    for (const std::string& file : poFiles()) {
        std::vector<PoMessage> messages;
        std::string error;
        ASSERT_TRUE(readPoFile(file, &messages, &error)) << error;
        std::string keys;
        for (const PoMessage& m : messages)
            if (m.msgid == "JN") keys = m.msgstr;
        ASSERT_EQ(keys.size(), 2u) << file << ": the answer keys \"JN\" are not two letters";
        const std::string shown = std::string("(") + keys[0] + "/" + keys[1] + ")";
        int questions = 0;
        for (const PoMessage& m : messages) {
            if (m.msgid.find("(J/N)") == std::string::npos) continue;
            questions++;
            EXPECT_NE(m.msgstr.find(shown), std::string::npos)
                << file << ": \"" << m.msgstr << "\" does not show " << shown;
        }
        EXPECT_GE(questions, 4) << file;
    }
}

TEST(CatalogFont, TheCheckFindsWhatTheFontLacks)
{
    // Outside code page 437; in it but not in the font; in both.
    EXPECT_EQ(unshownCharacters("a\xE2\x80\x99" "b"), std::vector<std::string>{"\xE2\x80\x99"});
    EXPECT_EQ(unshownCharacters("\xCE\xB1"), std::vector<std::string>{"\xCE\xB1"});
    EXPECT_TRUE(unshownCharacters("Hål ä ö Å Ä Ö 90° +/-").empty());
}

}  // namespace

}  // namespace qxl
