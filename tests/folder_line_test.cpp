// The folder the file dialogs show beside their title: shortened in the
// middle, whole UTF-8 characters kept.
#include <gtest/gtest.h>

#include <string>

#include "editor/dialogs/folder_line.h"

namespace qxl {

namespace {

TEST(FolderLine, ALongPathLosesItsMiddleAndKeepsBothEnds)
{
    const struct {
        const char* text;
        std::size_t cells;
        const char* want;
    } cases[] = {
        {"/home/anna/golf", 20, "/home/anna/golf"},
        {"/home/anna/golf", 15, "/home/anna/golf"},
        {"/home/anna/golf", 14, "/home/~na/golf"},
        {"/home/anna/golf", 5, "/h~lf"},
        {"/home/anna/golf", 1, "~"},
        {"/home/anna/golf", 0, ""},
        // Characters, not bytes: å counts once and is never cut in two.
        {"/hem/åsa/bäst/lätt", 12, "/hem/~t/lätt"},
        {"/åååååååå", 4, "/~åå"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shortenedInTheMiddle(c.text, c.cells), c.want) << c.text << " in " << c.cells;
    }
}

}  // namespace

}  // namespace qxl
