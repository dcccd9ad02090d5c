// The file shortcuts of every desktop program: Ctrl+O, Ctrl+S, Ctrl+Shift+S,
// Ctrl+E and Ctrl+Q at the menu bar and in the first course-size question,
// and S at the quit question over unsaved work.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "editor/app/editor_main.h"
#include "editor/views/layout.h"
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

using FileShortcutsTest = KeptWorkTest;

const std::string CTRL_O = K_CTRL + "o";
const std::string CTRL_S = K_CTRL + "s";
const std::string CTRL_SHIFT_S = K_SHIFT + K_CTRL + "s";
const std::string CTRL_E = K_CTRL + "e";
const std::string CTRL_Q = K_CTRL + "q";

int cellsFrom(int x) { return (MaxX / 2 - x) / 8; }
std::string titleLine() { return titleText(); }
std::string promptLine() { return screenText(PROMPT_X, promptY(), cellsFrom(PROMPT_X)); }
std::string messageLine() { return screenText(MESSAGE_X, secondY(), cellsFrom(MESSAGE_X)); }
std::string valueLine() { return screenText(VALUE_X, valueY(), cellsFrom(VALUE_X)); }
std::string emptyProject() { return serializeProject(Project{}); }

// What a stage of the first question showed: its title, prompt and message
// lines and the window's title.
struct Seen {
    std::string title, prompt, message, window;
};

std::vector<Seen> runEditor(std::vector<std::string> stages, const std::string& path = "",
                            std::function<void(int)> also = nullptr)
{
    std::vector<Seen> seen;
    pushStages(std::move(stages), [&](int stage) {
        seen.push_back({titleLine(), promptLine(), messageLine(), headlessTitle()});
        if (also) also(stage);
    });
    EXPECT_EQ(editorMain(session(), document(), path), 0);
    setKeysExhaustedHandler(nullptr);
    return seen;
}

// Ctrl+O in the size question opens the name field at once (nothing to
// close yet); Down picks the first file and Enter loads it in place of the
// new course.
TEST_F(FileShortcutsTest, CtrlOInTheFirstSizeQuestionLoadsInPlaceOfTheNewCourse)
{
    std::ofstream("ONE.QXL", std::ios::binary) << projectWithWalls(1);
    std::vector<Seen> seen = runEditor({"12" + CTRL_O, K_DOWN + K_ENTER, QUIT, "j"});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].title, TXT_OPEN.id) << "no question first";
    EXPECT_EQ(seen[0].window, "namnlös – qxledit");
    EXPECT_EQ(seen[1].window, "ONE.QXL – qxledit");
    EXPECT_EQ(seen[2].prompt, TXT_QUIT.id) << "the loaded project is the saved state";
    EXPECT_EQ(fileBytes("ONE.QXL"), projectWithWalls(1));
}

// Esc in that name field goes back to the size question, asked afresh.
TEST_F(FileShortcutsTest, EscInTheLoadDialogReturnsToTheSizeQuestion)
{
    std::vector<Seen> seen = runEditor({CTRL_O, K_ESC, SIZE_100_70, QUIT, "j"});
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].title, TXT_OPEN.id);
    EXPECT_EQ(seen[1].title, TXT_ASK_SIZE.id);
    EXPECT_EQ(seen[1].prompt.substr(0, 5), "X: _ ") << "the digits typed before are gone with the dialog";
    EXPECT_EQ(seen[3].prompt, TXT_QUIT.id) << "a new course 1 is nothing to lose";
}

// Saving from the size question writes the project as it stands, without
// the course that has no size yet; the file is the saved state, so the
// course once sized is unsaved work.  Ctrl+S asks the name the first time
// only.
TEST_F(FileShortcutsTest, SavingFromTheSizeQuestionWritesTheEmptyProject)
{
    std::string firstWrite;
    std::vector<Seen> seen =
        runEditor({CTRL_SHIFT_S, "empty" + K_ENTER, "x", "7" + CTRL_S, SIZE_100_70, QUIT, "n", CTRL_S, QUIT, "j"}, "",
                  [&](int stage) {
                      if (stage == 2) firstWrite = fileBytes("EMPTY.QXL");
                  });
    EXPECT_EQ(firstWrite, emptyProject());
    ASSERT_EQ(seen.size(), 9u);
    EXPECT_EQ(seen[0].title, TXT_SAVE_AS.id);
    EXPECT_EQ(seen[1].message, TXT_SAVED.id);
    EXPECT_EQ(seen[2].title, TXT_ASK_SIZE.id);
    EXPECT_EQ(seen[2].window, "EMPTY.QXL – qxledit");
    EXPECT_EQ(seen[3].title, TXT_ASK_SIZE.id) << "Ctrl+S with a name asks nothing";
    EXPECT_EQ(seen[4].window, "*EMPTY.QXL – qxledit");
    EXPECT_EQ(seen[5].prompt, TXT_QUIT_UNSAVED.id);
    EXPECT_EQ(seen[7].window, "EMPTY.QXL – qxledit") << "Ctrl+S at the menu bar saved the course";
    EXPECT_EQ(seen[8].prompt, TXT_QUIT.id);
    Project read;
    ASSERT_EQ(readProjectFile("EMPTY.QXL", &read), LoadResult::Loaded);
    ASSERT_NE(read.course(1), nullptr);
}

const std::string CTRL_N = K_CTRL + "n";

std::string recentFile(const std::string& stateDir)
{
    std::ifstream in(stateDir + "/recent", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Ctrl+N over unsaved work asks; N and Esc keep everything, J starts a new
// untitled project at the size question, whose course is then nothing to
// lose.  The recent projects stay as they were, and Ctrl+Z brings the old
// project back under its name.
TEST_F(FileShortcutsTest, CtrlNStartsANewUntitledProjectAfterAskingOverUnsavedWork)
{
    std::ofstream("DEMO.QXL", std::ios::binary) << projectWithWalls(1);
    std::string recentBefore, recentAfter;
    std::vector<Seen> seen = runEditor({ADD_WALL, CTRL_N, "n", CTRL_N, K_ESC, CTRL_N, "j", SIZE_100_70, K_CTRL + "z", QUIT, "j"},
                                       "DEMO.QXL", [&](int stage) {
                                           if (stage == 0) recentBefore = recentFile(stateDir());
                                           if (stage == 8) recentAfter = recentFile(stateDir());
                                       });
    ASSERT_EQ(seen.size(), 10u);
    EXPECT_EQ(seen[1].title, TXT_NEW_UNSAVED.id);
    EXPECT_EQ(seen[2].window, "*DEMO.QXL – qxledit") << "N keeps the project";
    EXPECT_EQ(seen[3].title, TXT_NEW_UNSAVED.id);
    EXPECT_EQ(seen[4].window, "*DEMO.QXL – qxledit") << "so does Esc";
    EXPECT_EQ(seen[6].title, TXT_ASK_SIZE.id);
    EXPECT_EQ(seen[6].window, "namnlös – qxledit");
    EXPECT_EQ(seen[7].window, "namnlös – qxledit") << "the new course is its saved state";
    EXPECT_EQ(seen[8].window, "*DEMO.QXL – qxledit") << "undone: the old project and its name";
    EXPECT_EQ(seen[9].prompt, TXT_QUIT_UNSAVED.id);
    EXPECT_FALSE(recentBefore.empty());
    EXPECT_EQ(recentAfter, recentBefore);
    EXPECT_EQ(fileBytes("DEMO.QXL"), projectWithWalls(1));
}

TEST_F(FileShortcutsTest, CtrlNWithNothingUnsavedAsksNothing)
{
    std::vector<Seen> seen = runEditor({SIZE_100_70, CTRL_N, SIZE_100_70, QUIT, "j"});
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1].title, TXT_ASK_SIZE.id);
    EXPECT_EQ(seen[3].prompt, TXT_QUIT.id);
}

// F1 shows the help in the first size question, and any key goes back to
// the question, asked afresh.
TEST_F(FileShortcutsTest, F1InTheFirstSizeQuestionShowsTheHelp)
{
    std::string helpTitle;
    std::vector<Seen> seen = runEditor({"12" + K_F1, "x", SIZE_100_70, QUIT, "j"}, "", [&](int stage) {
        if (stage == 0) helpTitle = screenText(20, 20, 30);
    });
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(helpTitle, TXT_HELP_TITLE.id);
    EXPECT_EQ(seen[1].title, TXT_ASK_SIZE.id);
    EXPECT_EQ(seen[3].prompt, TXT_QUIT.id);
}

TEST_F(FileShortcutsTest, CtrlEAndCtrlQInTheSizeQuestion)
{
    // Export refuses a project without courses, with its own message.
    std::vector<Seen> seen = runEditor({CTRL_E, "x", CTRL_Q, "n", CTRL_Q, "j"});
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].message, TXT_EXPORT_MISSING_COURSES.id);
    EXPECT_EQ(seen[1].title, TXT_ASK_SIZE.id);
    EXPECT_EQ(seen[2].prompt, TXT_QUIT.id);
    EXPECT_EQ(seen[3].title, TXT_ASK_SIZE.id) << "N goes back to the question";
    EXPECT_EQ(seen[4].prompt, TXT_QUIT.id);
    EXPECT_FALSE(fs::exists("ZQXLEVEL.Z80"));
}

// At the menu bar Ctrl+S saves under the project's name without a question
// and says so on the value line, without waiting; Ctrl+Shift+S asks.
TEST_F(FileShortcutsTest, CtrlSAtTheMenuBarSavesUnderTheNameAndSaysSo)
{
    std::ofstream("DEMO.QXL", std::ios::binary) << projectWithWalls(1);
    std::vector<std::string> values, titles;
    std::string afterWall;
    pushStages({ADD_WALL, CTRL_S, REMOVE_LAST, CTRL_SHIFT_S, "other" + K_ENTER, "x", QUIT, "j"}, [&](int stage) {
        values.push_back(valueLine());
        titles.push_back(titleLine());
        if (stage == 0) afterWall = serializeProject(document().project());
    });
    EXPECT_EQ(editorMain(session(), document(), "DEMO.QXL"), 0);
    ASSERT_EQ(values.size(), 7u);
    EXPECT_EQ(values[1], "Sparat: DEMO.QXL");
    EXPECT_EQ(values[2], "") << "shown until the next command";
    EXPECT_EQ(titles[3], TXT_SAVE_AS.id);
    EXPECT_EQ(fileBytes("DEMO.QXL"), afterWall);
    EXPECT_NE(afterWall, projectWithWalls(1));
    EXPECT_EQ(fileBytes("OTHER.QXL"), projectWithWalls(1));
}

// Every way of saving at the menu bar leaves the selection as it was: the
// project's elements do not change.  (Ctrl+S once cleared it while the
// other two kept it.)  The menu is opened with Enter, since the arrows move
// the selection.
TEST_F(FileShortcutsTest, EverySaveKeepsTheSelection)
{
    struct Way {
        const char* name;
        std::vector<std::string> stages;
        const char* file;
    };
    const Way ways[] = {
        {"Ctrl+S", {CTRL_S}, "DEMO.QXL"},
        {"Ctrl+Shift+S", {CTRL_SHIFT_S, "other" + K_ENTER, "x"}, "OTHER.QXL"},
        {"Spara projekt", {K_ENTER + K_RIGHT + K_RIGHT + K_DOWN + K_ENTER, "other" + K_ENTER, "x"}, "OTHER.QXL"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        std::ofstream("DEMO.QXL", std::ios::binary) << projectWithWalls(2);
        fs::remove("OTHER.QXL");
        std::vector<std::string> stages = {"\t\t"};
        stages.insert(stages.end(), way.stages.begin(), way.stages.end());
        stages.insert(stages.end(), {CTRL_Q, "j"});
        std::vector<std::vector<int>> selected;
        pushStages(stages, [&](int) { selected.push_back(session().selection); });
        EXPECT_EQ(editorMain(session(), document(), "DEMO.QXL"), 0);
        setKeysExhaustedHandler(nullptr);
        ASSERT_EQ(selected.size(), stages.size() - 1);
        EXPECT_EQ(selected[0], std::vector<int>{3}) << "Tab twice selected the second wall";
        EXPECT_EQ(selected[way.stages.size()], std::vector<int>{3}) << "the save left it selected";
        EXPECT_EQ(fileBytes(way.file), projectWithWalls(2)) << "and it did save";
    }
}

TEST_F(FileShortcutsTest, CtrlSWithoutANameAsksAsSpara)
{
    std::vector<Seen> seen = runEditor({SIZE_100_70 + ADD_WALL, CTRL_S, "demo" + K_ENTER, "x", QUIT, "j"});
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[1].title, TXT_SAVE_AS.id);
    EXPECT_EQ(seen[2].message, TXT_SAVED.id);
    EXPECT_EQ(fileBytes("DEMO.QXL"), projectWithWalls(1));
}

// S at the quit question over unsaved work saves as Ctrl+S does, then
// quits; the question itself keeps its text, the line below tells of S.
TEST_F(FileShortcutsTest, SAtTheQuitQuestionSavesThenQuits)
{
    std::ofstream("DEMO.QXL", std::ios::binary) << projectWithWalls(1);
    std::string afterWall;
    std::vector<Seen> named = runEditor({ADD_WALL, QUIT, "s"}, "DEMO.QXL", [&](int stage) {
        if (stage == 0) afterWall = serializeProject(document().project());
    });
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(named[1].prompt, TXT_QUIT_UNSAVED.id);
    EXPECT_EQ(named[1].message, TXT_QUIT_SAVE_HINT.id);
    EXPECT_EQ(fileBytes("DEMO.QXL"), afterWall);
    EXPECT_NE(afterWall, projectWithWalls(1));
    EXPECT_TRUE(recoveryFiles().empty());

    resetEditor();
    std::vector<Seen> unnamed = runEditor({SIZE_100_70 + ADD_WALL, QUIT, "S", "new" + K_ENTER, "x"});
    ASSERT_EQ(unnamed.size(), 4u);
    EXPECT_EQ(unnamed[2].title, TXT_SAVE_AS.id);
    EXPECT_EQ(fileBytes("NEW.QXL"), projectWithWalls(1));

    // Without unsaved work the question is the plain one, and S is no answer.
    resetEditor();
    std::vector<Seen> saved = runEditor({QUIT, "s", "j"}, "DEMO.QXL");
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[1].prompt, TXT_QUIT.id);
    EXPECT_EQ(saved[1].message, "");
}

// The close button's question takes S too.
TEST_F(FileShortcutsTest, SAtTheCloseQuestionSavesThenEnds)
{
#ifdef _WIN32
    GTEST_SKIP() << "a death test's child on Windows runs the test anew in a scratch directory of its own, where this "
                    "test cannot read what it saved";
#endif
    std::ofstream("DEMO.QXL", std::ios::binary) << projectWithWalls(1);
    EXPECT_EXIT(
        {
            pushStages({ADD_WALL, "", "s"}, [&](int stage) {
                if (stage == 0) {
                    std::ofstream("WANT", std::ios::binary) << serializeProject(document().project());
                    pushClose();
                }
                if (stage == 1 && messageLine() != TXT_QUIT_SAVE_HINT.id) std::exit(5);
            });
            editorMain(session(), document(), "DEMO.QXL");
            std::exit(7);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(fileBytes("DEMO.QXL"), fileBytes("WANT")) << "the project as it stood when the close came";
    EXPECT_NE(fileBytes("DEMO.QXL"), projectWithWalls(1));
}

}  // namespace

}  // namespace qxl
