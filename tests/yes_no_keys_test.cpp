// The answer keys from the catalogs: Y and N in English, J and N in the
// original, and J and N again for a translation that could not be typed
// or could not tell yes from no.
#include <gtest/gtest.h>

#include <string>

#include "editor/text/translation.h"
#include "editor/dialogs/yes_no_keys.h"
#include "tests/support/scratch_catalog.h"

namespace qxl {

namespace {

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

// Each translation in a catalog of its own language code.
TEST(YesNoKeys, ATranslationThatIsNotTwoLettersGivesJAndN)
{
#ifdef _WIN32
    GTEST_SKIP() << "the catalogs are compiled by the build machine's msgfmt, which a test under Wine cannot start";
#endif
    ScratchCatalogs catalogs;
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
        ASSERT_TRUE(catalogs.add(c.language, {{"JN", c.keys}})) << c.keys;
        initTranslation(catalogs.dir().c_str(), c.language);
        YesNoKeys got = yesNoKeys();
        EXPECT_TRUE(got == c.expected) << c.keys << " gave " << got.yes << got.no;
    }
    initTranslation(LOCALE_DIR, "sv");
}

}  // namespace

}  // namespace qxl
