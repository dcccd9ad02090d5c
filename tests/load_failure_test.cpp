// The load failure texts: one per reason, naming the file, and a long name
// shortened in its middle so that the message stays in the left panel.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "editor/views/layout.h"
#include "editor/dialogs/load_failure.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

std::string withName(Msgid text, const char* name)
{
    char message[300];
    std::snprintf(message, sizeof message, tr(text), name);
    return message;
}

TEST(LoadFailureText, EachReasonHasItsOwnTextNamingTheFile)
{
    const struct {
        LoadResult result;
        Msgid text;
    } cases[] = {
        {LoadResult::CannotOpen, TXT_START_NO_FILE},   {LoadResult::Unreadable, TXT_START_CANNOT_READ},
        {LoadResult::IsDirectory, TXT_FILE_IS_DIRECTORY}, {LoadResult::NotRegular, TXT_FILE_NOT_REGULAR},
        {LoadResult::TooLarge, TXT_FILE_TOO_LARGE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(loadFailureText(c.result, "/some/dir/BANOR.QXL"), withName(c.text, "BANOR.QXL")) << c.text.id;
    EXPECT_EQ(loadFailureText(LoadResult::WrongVersion, "X.QXL"), tr(TXT_BAD_VERSION));
    EXPECT_EQ(loadFailureText(LoadResult::Damaged, "X.QXL"), tr(TXT_DAMAGED_FILE));
}

TEST(LoadFailureText, ALongNameKeepsItsStartAndExtensionAndNeverSplitsACharacter)
{
    // "ö" is two bytes in UTF-8 and one cell on the screen.
    std::string name;
    for (int i = 0; i < 30; i++) name += "ö";
    name += ".QXL";
    for (LoadResult r : {LoadResult::NotRegular, LoadResult::TooLarge, LoadResult::Unreadable}) {
        std::string shown = loadFailureText(r, name);
        EXPECT_LE(MESSAGE_X + textWidth(shown.c_str()), MaxX / 2) << shown;
        std::size_t cut = shown.find("~.QXL");
        ASSERT_NE(cut, std::string::npos) << shown;
        EXPECT_NE(shown.find("öö~.QXL"), std::string::npos) << "whole characters before the mark: " << shown;
    }
}

}  // namespace

}  // namespace qxl
