// "Ladda projekt" offers the project files of the current directory: which
// files, how they are picked with the arrows, and that typing still works.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "editor/commands/command_handler.h"
#include "editor/views/layout.h"
#include "editor/dialogs/project_file_list.h"
#include "editor/document/recent_projects.h"
#include "editor/text/texts.h"
#include "model/project.h"
#include "model/project_file.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/kept_work_fixture.h"
#include "tests/support/screen_reader.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"

namespace fs = std::filesystem;

namespace qxl {

namespace {

using ProjectFileListTest = KeptWorkTest;

constexpr int LIST_CELLS = 20;

TEST_F(ProjectFileListTest, OnlyFilesTheNameFieldCanHold)
{
    for (const char* name : {"B2.QXL", "A.QXL", "ABCDEFGH.QXL", "lower.qxl", "Demo.QXL", "ABCDEFGHI.QXL", "9AB.QXL",
                             "A-B.QXL", "X.QXL.tmp", ".QXL"})
        std::ofstream(name) << "x";
    fs::create_directory("DIR.QXL");
    EXPECT_EQ(projectNamesIn("."), (std::vector<std::string>{"A", "ABCDEFGH", "B2"}));
    EXPECT_TRUE(projectNamesIn("no-such-directory").empty());
}

// What the dialog shows while it waits, and what was loaded.
struct Pick {
    std::string keys;      // after "j" to the question
    std::string field;     // the name field before Enter
    int highlightedLine;   // the list line in light blue, -1 none
    std::string loaded;    // the project bytes after Enter
};

TEST_F(ProjectFileListTest, ArrowsPickAFileAndTypingStillWorks)
{
    std::ofstream("ONE.QXL", std::ios::binary) << projectWithWalls(1);
    std::ofstream("TWO.QXL", std::ios::binary) << projectWithWalls(2);
    const Pick picks[] = {
        // The field shows a picked name as a typed one, cursor and all.
        {K_DOWN, "ONE_.QXL", 0, projectWithWalls(1)},
        {K_DOWN + K_DOWN, "TWO_.QXL", 1, projectWithWalls(2)},
        {K_UP, "TWO_.QXL", 1, projectWithWalls(2)},                      // from none, Up wraps to the last
        {K_DOWN + K_DOWN + K_DOWN, "ONE_.QXL", 0, projectWithWalls(1)},  // and Down past it to the first
        {K_DOWN + times(3, K_BACKSPACE) + "two", "TWO_.QXL", -1, projectWithWalls(2)},
        {"tw", "TW_.QXL", -1, ""},  // typed only: not finished, nothing picked
    };
    for (const Pick& p : picks) {
        SCOPED_TRACE(p.field);
        resetEditor();
        // Each load puts its file on the recent list, which the dialog shows
        // first; this test is about the directory's files (the recent list
        // has its own tests).
        fs::remove(privateDirectoryPath(PrivatePlace::State) + "/" + RECENT_FILE);
        makeCourse(100, 70);
        settleDocument();
        std::string field, help;
        std::vector<std::string> lines;
        std::vector<int> colors;
        pushStages({"j", p.keys, p.loaded.empty() ? K_BACKSPACE + K_BACKSPACE + "one" + K_ENTER : K_ENTER},
                   [&](int stage) {
                       if (stage != 1) return;
                       field = screenText(PROMPT_X, promptY(), 12);
                       help = screenText(VALUE_X, valueY(), 30);
                       for (int i = 0; i < 3; i++) {
                           lines.push_back(screenText(VALUE_X, valueY() + 12 + 10 * i, LIST_CELLS));
                           colors.push_back(textColor(VALUE_X, valueY() + 12 + 10 * i, LIST_CELLS));
                       }
                   });
        runCommand(session(), document(), Command::Load);
        EXPECT_EQ(field, p.field);
        EXPECT_EQ(help, TXT_FILE_LIST_HELP.id);
        EXPECT_EQ(lines, (std::vector<std::string>{"ONE.QXL", "TWO.QXL", ""}));
        for (int i = 0; i < 2; i++) EXPECT_EQ(colors[i], i == p.highlightedLine ? LIGHTBLUE : LIGHTGREEN) << i;
        EXPECT_EQ(serializeProject(project()), p.loaded.empty() ? projectWithWalls(1) : p.loaded);
        EXPECT_EQ(screenText(VALUE_X, valueY(), 30), "") << "the list is erased when the dialog ends";
        setKeysExhaustedHandler(nullptr);
    }
}

TEST_F(ProjectFileListTest, WithoutProjectFilesTheDialogIsAsBefore)
{
    makeCourse(100, 70);
    settleDocument();
    std::string help;
    pushStages({"j", "none" + K_ENTER, K_ESC}, [&](int stage) {
        if (stage == 0) help = screenText(VALUE_X, valueY(), 30);
    });
    runCommand(session(), document(), Command::Load);
    EXPECT_EQ(help, "");
}

}  // namespace

}  // namespace qxl
