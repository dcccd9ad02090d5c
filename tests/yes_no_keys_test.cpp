// The answer keys from the catalogs: Y and N in English, J and N in the
// original, and J and N again for a translation that could not be typed
// or could not tell yes from no.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "editor/translation.h"
#include "editor/yes_no_keys.h"

namespace {

namespace fs = std::filesystem;

const char* const LOCALE_DIR = QXL_BINARY_DIR "/share/locale";

bool operator==(YesNoKeys a, YesNoKeys b)
{
    return a.yes == b.yes && a.no == b.no;
}

TEST(YesNoKeys, TheBuiltCatalogsAnswerInTheirLanguage)
{
    initTranslation(LOCALE_DIR, "sv");
    EXPECT_TRUE((yesNoKeys() == YesNoKeys{'J', 'N'}));
    initTranslation(LOCALE_DIR, "en");
    EXPECT_TRUE((yesNoKeys() == YesNoKeys{'Y', 'N'}));
    initTranslation(LOCALE_DIR, "sv");
}

// Each translation compiled into a catalog of its own language code.
TEST(YesNoKeys, ATranslationThatIsNotTwoLettersGivesJAndN)
{
    char tmpl[] = "/tmp/qxl-keys-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const fs::path dir = tmpl;
    const struct {
        const char* language;
        const char* keys;
        YesNoKeys expected;
    } cases[] = {
        {"xa", "yn", {'Y', 'N'}},  {"xb", "OK", {'O', 'K'}}, {"xc", "Y", {'J', 'N'}},
        {"xd", "YNX", {'J', 'N'}}, {"xe", "Yy", {'J', 'N'}}, {"xf", "Y1", {'J', 'N'}},
        {"xg", "\xC3\x85N", {'J', 'N'}},  // Å is not a key the prompt reads
    };
    for (const auto& c : cases) {
        const fs::path messages = dir / c.language / "LC_MESSAGES";
        fs::create_directories(messages);
        const fs::path po = dir / (std::string(c.language) + ".po");
        std::ofstream(po) << "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                          << "msgid \"JN\"\nmsgstr \"" << c.keys << "\"\n";
        const std::string command = "msgfmt -o '" + (messages / "qxledit.mo").string() + "' '" + po.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        initTranslation(dir.c_str(), c.language);
        YesNoKeys got = yesNoKeys();
        EXPECT_TRUE(got == c.expected) << c.keys << " gave " << got.yes << got.no;
    }
    initTranslation(LOCALE_DIR, "sv");
    fs::remove_all(dir);
}

}  // namespace
