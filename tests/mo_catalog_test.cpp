// Reading compiled catalogs without gettext, as the web build does: the
// build's own English catalog, hand-made catalogs in both byte orders, and
// files that are not complete catalogs.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "editor/text/mo_catalog.h"
#include "editor/text/plural_rule.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"

namespace qxl {

namespace {

// Tests reading translations at three levels: MoCatalog on a string of bytes, PluralRule on a
// header line, and tr() after useCatalogFile has chosen a file. The English catalog comes from the
// build and must exist before these tests run. The other catalogs are put together in memory by
// moFile, and the damaged ones are made by changing or cutting a good one, so that each breaks in
// one known way.
const char* const ENGLISH_CATALOG = QXL_BINARY_DIR "/share/locale/en/LC_MESSAGES/qxledit.mo";

// Overwrites four bytes in place, so `out` must already reach to at + 4. Shifting the value makes
// the result independent of the machine's own byte order.
void putWord(std::string* out, std::size_t at, std::uint32_t v, bool bigEndian)
{
    for (int i = 0; i < 4; i++) {
        // For 0x950412de the shifts 0, 8, 16, 24 give the bytes de 12 04 95; big endian runs them
        // from 24 down to 0 and gives 95 04 12 de.
        int shift = bigEndian ? 24 - 8 * i : 8 * i;
        (*out)[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> shift) & 0xff);
    }
}

// A .mo file of `entries` (msgid, translation), sorted as msgfmt sorts them.
std::string moFile(const std::vector<std::pair<std::string, std::string>>& entries, bool bigEndian = false)
{
    const std::size_t n = entries.size();
    // The header takes 28 bytes, then each table 8 bytes an entry. With two entries the tables
    // start at 28 and 44, and the strings at 60.
    const std::size_t originals = 28, translations = originals + 8 * n;
    // The zero fill also serves the header words not set below, among them the revision and the
    // size of the hash table, which these files do without.
    std::string out(translations + 8 * n, '\0');
    putWord(&out, 0, 0x950412de, bigEndian);
    putWord(&out, 8, static_cast<std::uint32_t>(n), bigEndian);
    putWord(&out, 12, static_cast<std::uint32_t>(originals), bigEndian);
    putWord(&out, 16, static_cast<std::uint32_t>(translations), bigEndian);
    // All msgids are appended first, then all translations, while the table entries are filled in
    // behind them.
    for (int table = 0; table < 2; table++) {
        for (std::size_t i = 0; i < n; i++) {
            const std::string& s = table == 0 ? entries[i].first : entries[i].second;
            std::size_t entry = (table == 0 ? originals : translations) + 8 * i;
            // The length leaves out the closing NUL but counts a NUL inside the string, as plural
            // entries have.
            putWord(&out, entry, static_cast<std::uint32_t>(s.size()), bigEndian);
            // out.size() is where the string is about to go, so this must come before the string
            // is appended.
            putWord(&out, entry + 4, static_cast<std::uint32_t>(out.size()), bigEndian);
            out += s;
            out += '\0';
        }
    }
    return out;
}

TEST(MoCatalog, ReadsTheBuildsEnglishCatalog)
{
    std::ifstream in(ENGLISH_CATALOG, std::ios::binary);
    ASSERT_TRUE(in) << ENGLISH_CATALOG;
    // The extra parentheses around the first argument keep this from being read as the declaration
    // of a function.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    MoCatalog catalog;
    std::string error;
    ASSERT_TRUE(catalog.load(bytes, &error)) << error;
    ASSERT_NE(catalog.find(TXT_QUIT.id), nullptr);
    EXPECT_STREQ(catalog.find(TXT_QUIT.id), "Do you want to quit? (Y/N)");
    EXPECT_EQ(catalog.find("no such text"), nullptr);
    EXPECT_EQ(catalog.find(""), nullptr) << "the header is no text";
    // A count's text takes the form the catalog's rule gives the count.
    EXPECT_STREQ(catalog.findPlural(TXT_OVERVIEW_PROBLEMS.one.id, 1), "%i problem");
    EXPECT_STREQ(catalog.findPlural(TXT_OVERVIEW_PROBLEMS.one.id, 3), "%i problems");
    // Zero takes the plural in English, as 3 does.
    EXPECT_STREQ(catalog.findPlural(TXT_OVERVIEW_PROBLEMS.one.id, 0), "%i problems");
}

TEST(PluralRule, EvaluatesTheHeadersExpression)
{
    // In the three-form rule, 23 ends in 3 and 23 % 100 is at least 20, so it gets form 1. 13 also
    // ends in 3, but 13 % 100 is neither below 10 nor at least 20, so it gets form 2.
    const struct {
        const char* header;
        unsigned long n;
        unsigned long form;
    } cases[] = {
        {"Plural-Forms: nplurals=2; plural=(n != 1);\n", 1, 0},
        {"Plural-Forms: nplurals=2; plural=(n != 1);\n", 2, 1},
        {"Plural-Forms: nplurals=2; plural=(n > 1);\n", 0, 0},
        {"Plural-Forms: nplurals=1; plural=0;\n", 7, 0},
        // Three forms, as Polish has them: precedence, %, && and ?: nested.
        {"Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n", 1, 0},
        {"Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n", 23, 1},
        {"Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n", 13, 2},
        // No rule, or one that does not parse: singular for 1 only.
        {"Content-Type: text/plain; charset=UTF-8\n", 1, 0},
        {"Content-Type: text/plain; charset=UTF-8\n", 5, 1},
        {"Plural-Forms: nplurals=2; plural=(n !=;\n", 5, 1},
        // A form past the number of forms is taken as the first.
        {"Plural-Forms: nplurals=2; plural=n;\n", 9, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PluralRule::fromHeader(c.header).formFor(c.n), c.form) << c.header << " n=" << c.n;
    }
    // A rule that does not parse still gives a usable fallback, as the cases above show; the
    // message is the only sign of it. The error pointer may be left out, as the loop does.
    std::string error;
    PluralRule::fromHeader("Plural-Forms: nplurals=2; plural=(n !=;\n", &error);
    EXPECT_FALSE(error.empty());
}

TEST(MoCatalog, ReadsBothByteOrdersAndThePluralsSingular)
{
    // The NUL is added as a char because a literal with a NUL inside would be cut there on its way
    // into std::string.
    const std::string plural = std::string("en fil") + '\0' + "%d filer";
    const std::string forms = std::string("one file") + '\0' + "%d files";
    for (bool bigEndian : {false, true}) {
        MoCatalog catalog;
        ASSERT_TRUE(catalog.load(moFile({{"", "Content-Type: text/plain\n"}, {"Ja", "Yes"}, {plural, forms}, {"Tom", ""}},
                                        bigEndian)));
        EXPECT_STREQ(catalog.find("Ja"), "Yes") << "big endian " << bigEndian;
        // Looked up by the singular alone, though the stored msgid holds both forms; the text
        // returned ends at the first NUL, so it is the first form.
        EXPECT_STREQ(catalog.find("en fil"), "one file");
        EXPECT_EQ(catalog.find("Tom"), nullptr) << "an empty translation is none";
        // Four entries went in; the header and the empty translation do not count, which leaves
        // "Ja" and "en fil".
        EXPECT_EQ(catalog.size(), 2u);
    }
}

TEST(MoCatalog, RefusesIncompleteFilesAndKeepsWhatItHad)
{
    // 74 bytes: 28 of header, 32 of tables and 14 of strings. The last string is "No" with its
    // NUL, which two of the cases below damage.
    const std::string good = moFile({{"Ja", "Yes"}, {"Nej", "No"}});
    std::string noNul = good;
    noNul.back() = 'x';
    std::string wildOffset = good;
    // 28 + 4 is the offset word of the first msgid's entry; the new value points far past the 74
    // bytes.
    putWord(&wildOffset, 28 + 4, 0xfffffff0u, false);
    std::string hugeCount = good;
    // Word 8 is the number of entries. Times 8 bytes each it no longer fits in 32 bits, so a size
    // check done in 32 bits would wrap.
    putWord(&hugeCount, 8, 0xffffffffu, false);
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"empty", ""},
        {"wrong magic", std::string("\x12\x34\x56\x78", 4) + good.substr(4)},
        {"header cut short", good.substr(0, 12)},
        {"strings cut off", good.substr(0, good.size() - 3)},
        {"last string without its NUL", noNul},
        {"a string beyond the file", wildOffset},
        {"more entries than the tables hold", hugeCount},
    };
    for (const Case& c : cases) {
        // A new catalog with one known text for each case, so that a refused load can be seen to
        // leave the old content alone.
        MoCatalog catalog;
        ASSERT_TRUE(catalog.load(moFile({{"Hej", "Hello"}})));
        std::string error;
        EXPECT_FALSE(catalog.load(c.bytes, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_STREQ(catalog.find("Hej"), "Hello") << c.what << ": the catalog before stays";
    }
}

TEST(MoCatalog, TrUsesTheCatalogFileUntilGettextIsChosenAgain)
{
    EXPECT_TRUE(useCatalogFile(ENGLISH_CATALOG));
    // The pointer is kept on purpose: the checks below use it after the catalog has been switched
    // away and back.
    const char* english = tr(TXT_QUIT);
    EXPECT_STREQ(english, "Do you want to quit? (Y/N)");
    std::string error;
    EXPECT_FALSE(useCatalogFile("/nonexistent/qxledit.mo", &error));
    EXPECT_NE(error.find("/nonexistent/qxledit.mo"), std::string::npos);
    // Unlike MoCatalog::load, which keeps its old content on failure, a failed useCatalogFile ends
    // the use of the English catalog.
    EXPECT_STREQ(tr(TXT_QUIT), TXT_QUIT.id) << "no catalog: the Swedish original";
    EXPECT_STREQ(english, "Do you want to quit? (Y/N)") << "a text fetched before stays valid";
    EXPECT_TRUE(useCatalogFile(ENGLISH_CATALOG));
    // EXPECT_EQ on two char pointers compares addresses, not letters, so an equal text from a
    // second reading of the file would fail.
    EXPECT_EQ(tr(TXT_QUIT), english) << "the catalog read once is used again";
    EXPECT_FALSE(useCatalogFile(""));
    EXPECT_STREQ(tr(TXT_QUIT), TXT_QUIT.id);
    // Leaves the program on the Swedish texts through initTranslation, so that no catalog chosen
    // here carries over into later tests.
    initTranslation(QXL_BINARY_DIR "/share/locale", "sv");
    EXPECT_STREQ(tr(TXT_QUIT), TXT_QUIT.id);
}

}  // namespace

}  // namespace qxl
