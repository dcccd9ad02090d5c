// Number fields in translated texts: the digits go where the translation's
// underscore stands, wherever its words put it.
#include <gtest/gtest.h>

#include <string>

#include "editor/commands/command_handler.h"
#include "editor/dialogs/entry_field.h"
#include "editor/views/layout.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/scratch_catalog.h"
#include "tests/support/screen_reader.h"
#include "toolkit/headless.h"

namespace qxl {

namespace {

// Checks that number fields in prompts follow the translated text, first by asking entryField for
// the format and digit offset, then by typing a new course's size through the real command. Each
// test writes scratch catalogs and switches the process-wide translation to them with
// initTranslation, which has to come before the text is looked up. The fixture's TearDown switches
// back to Swedish for whatever runs next.
const char* const LOCALE_DIR = QXL_BINARY_DIR "/share/locale";
const int CELLS = 40;  // of the prompt lines, short of the element list

class EntryFieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
#ifdef _WIN32
        // A skip in SetUp keeps the test body from running, but TearDown still runs.
        GTEST_SKIP() << "the catalogs are compiled by the build machine's msgfmt, which a test under Wine cannot start";
#endif
    }
    void TearDown() override
    {
        // The handler may still hold a lambda that refers to a local of the finished test body.
        setKeysExhaustedHandler(nullptr);
        project().clear();
        initTranslation(LOCALE_DIR, "sv");
    }
    ScratchCatalogs catalogs;
};

TEST_F(EntryFieldTest, TheUnderscoreOfTheTranslationOnceFormatted)
{
    const struct {
        const char* language;
        const char* translation;
        std::string format;
        // Counted after the numbers are filled in: in "xb" the underscore is character 12 of the
        // raw format but 14 once %i..%i has become 94..1018.
        int ofs;
    } cases[] = {
        {"xa", "Width X: _      (%i..%i)", "Width X: _      (%i..%i)", 9},
        {"xb", "(%i..%i) X: _      ", "(%i..%i) X: _      ", 14},  // "(94..1018) X: _"
        {"xc", "X (%i..%i)", TXT_SIZE_X.id, 3},  // no field: the original's
    };
    initTranslation(LOCALE_DIR, "sv");
    EntryField original = entryField(TXT_SIZE_X, 94, 1018);
    EXPECT_STREQ(original.format, TXT_SIZE_X.id);
    EXPECT_EQ(original.ofs, 3);
    for (const auto& c : cases) {
        ASSERT_TRUE(catalogs.add(c.language, {{TXT_SIZE_X.id, c.translation}}));
        initTranslation(catalogs.dir().c_str(), c.language);
        EntryField field = entryField(TXT_SIZE_X, 94, 1018);
        EXPECT_EQ(field.format, c.format) << c.translation;
        EXPECT_EQ(field.ofs, c.ofs) << c.translation;
    }
}

TEST_F(EntryFieldTest, ANewCoursesSizeIsTypedIntoTheTranslatedField)
{
    ASSERT_TRUE(catalogs.add("xa", {{TXT_SIZE_X.id, "Course width: _      (%i..%i)"},
                                    {TXT_SIZE_Y.id, "Height: _      (%i..%i)"}}));
    initTranslation(catalogs.dir().c_str(), "xa");
    resetEditor();
    // The old size differs from the 150 and 90 typed below, so leftover values cannot pass the
    // checks.
    makeCourse(200, 100);
    std::string typing;
    // Stage 1 is reported when "15" has been read and "0" has not, which catches the field half
    // typed with its cursor.
    pushStages({"", "15", "0" + K_ENTER, "90" + K_ENTER},
               [&](int stage) { if (stage == 1) typing = screenText(PROMPT_X, promptY(), CELLS); });
    runCommand(session(), document(), Command::NextCourse);
    EXPECT_EQ(typing, "Course width: 15_    (94..1018)");
    // The field is seven cells wide, underscore and six blanks, so the range stays put as digits
    // replace them.
    EXPECT_EQ(screenText(PROMPT_X, promptY(), CELLS), "Course width: 150    (94..1018)");
    EXPECT_EQ(screenText(PROMPT_X, secondY(), CELLS), "Height: 90     (62..379)");
    EXPECT_EQ(session().courseWidth, 150);
    EXPECT_EQ(session().courseHeight, 90);
    EXPECT_EQ(pendingKeys(), 0u);
}

}  // namespace

}  // namespace qxl
