// The whole program through the headless screen: start-up, the loop, quitting,
// closing the window, and graphics that cannot start.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <sstream>
#include <unistd.h>

#include "editor/app/editor_main.h"
#include "editor/views/layout.h"
#include "editor/app/window_close.h"
#include "model/course_list.h"
#include "model/project.h"
#include "model/project_file.h"
#include "tests/support/course_builder.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/screen_reader.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"
#include "toolkit/prompts.h"

namespace qxl {

namespace {

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The prompt quarter ends at the divider the frame draws at x = MaxX / 2;
// 60 cells from the prompt columns stay left of it.
constexpr int PROMPT_CELLS = 60;

const std::string QUIT_FROM_MENU = K_LEFT + K_ENTER + K_UP + K_ENTER;

class EditorMainTest : public ::testing::Test {
protected:
    void SetUp() override { resetEditor(); }
    void TearDown() override { project().clear(); }
};

TEST_F(EditorMainTest, AsksTheFirstSizeRunsCommandsAndQuitsOnYes)
{
    std::string asked;
    pushStages({"", "100" + K_ENTER + "70" + K_ENTER + QUIT_FROM_MENU + "n" + QUIT_FROM_MENU + "j"},
               [&](int) { asked = screenText(20, 413, PROMPT_CELLS); });
    EXPECT_EQ(editorMain(session(), document()), 0);
    EXPECT_EQ(asked, "Ange banans storlek:");
    EXPECT_EQ(pendingKeys(), 0u);
    for (int n = 1; n <= MAX_COURSES; n++) EXPECT_EQ(project().course(n), nullptr) << "course " << n;
}

TEST_F(EditorMainTest, StepsThroughCoursesAskingEachNewSize)
{
    // "Nästa bana" is the third item of course 1's menu 2.
    const std::string next = K_RIGHT + K_ENTER + K_DOWN + K_DOWN + K_ENTER;
    pushKeys("100" + K_ENTER + "70" + K_ENTER + next + "300" + K_ENTER + "100" + K_ENTER + K_RIGHT + K_ENTER + K_DOWN +
             K_DOWN + K_ENTER);  // then "Föregående bana", the third on course 2
    // Stop inside the next menu, before quitting, to look at the state.
    setKeysExhaustedHandler([] {
        EXPECT_EQ(session().course, 1);
        EXPECT_EQ(session().courseWidth, 100);
        ASSERT_NE(project().course(2), nullptr);
        EXPECT_EQ(project().course(2)->coords[0], 300 - 94);
        pushKeys(K_LEFT + K_ENTER + K_UP + K_ENTER + "J");
    });
    EXPECT_EQ(editorMain(session(), document()), 0);
}

// Closing the window while a prompt waits: N puts back the screen as it was
// and the prompt goes on with the next key.  A second close while the
// question stands asks nothing more.
TEST_F(EditorMainTest, ClosingTheWindowAsksAndNoKeepsEverything)
{
    makeCourse(100, 70);
    settleDocument();  // nothing unsaved: today's question
    setcolor(YELLOW);
    outtextxy(30, MaxY / 2 + 45, "Placering:  Piltangenterna, ENTER");
    static std::uint8_t before[SCREEN_H][SCREEN_W];
    std::memcpy(before, screenPixels, sizeof before);
    setviewport(10, 10, 20, 20, 1);

    pushClose();
    // The handler is a plain function, so what it reads lives here; it
    // starts empty in every run of the test.
    static std::string question;
    question.clear();
    setKeysExhaustedHandler([] {
        if (!question.empty()) std::abort();
        question = screenText(30, MaxY / 2 + 45);
        pushClose();
        pushKeys("xn" + K_UP);
    });
    std::int16_t dir = 0;
    EXPECT_FALSE(getDir(closeHooks(document()), &dir));
    EXPECT_EQ(dir, 1) << "the up arrow after N reached the prompt";
    EXPECT_EQ(question, "Vill du avsluta? (J/N)");
    EXPECT_EQ(std::memcmp(before, screenPixels, sizeof before), 0);
    EXPECT_EQ(getcolor(), YELLOW);
    EXPECT_EQ(viewport.left, 10);
    EXPECT_TRUE(viewport.clip);
    EXPECT_NE(project().course(1), nullptr);
}

// qxledit A.QXL, a change, Ctrl+O, J, "B", Enter, Ctrl+Z, Ctrl+S: the undo
// goes back to A's courses and to A itself, so the save writes A and leaves
// B alone, and the title names A.
TEST_F(EditorMainTest, CtrlSAfterUndoingALoadWritesTheFileBeforeIt)
{
    ScratchDir dir;
    ASSERT_TRUE(dir.enter());
    Project a, b;
    a.setCourse(1, buildCourse(6, 8));
    b.setCourse(1, buildCourse(20, 8));
    { std::ofstream("A.QXL", std::ios::binary) << serializeProject(a); }
    { std::ofstream("B.QXL", std::ios::binary) << serializeProject(b); }
    const std::string bBytes = serializeProject(b);
    // "Nytt element", "Hål", placed where it starts; then the load, the undo
    // and the save.
    static std::string title;
    title.clear();
    pushStages({K_ENTER + K_DOWN + K_ENTER + K_ENTER, K_CTRL + "o" + "j" + "b" + K_ENTER + K_CTRL + "z" + K_CTRL + "s",
                QUIT_FROM_MENU + "j"},
               [](int stage) {
                   if (stage == 1) title = headlessTitle();
               });
    EXPECT_EQ(editorMain(session(), document(), "A.QXL"), 0);
    EXPECT_EQ(title, "A.QXL – qxledit");
    Project saved;
    ASSERT_EQ(readProjectFile("A.QXL", &saved), LoadResult::Loaded);
    EXPECT_NE(findID(saved.course(1), ID_HOLE), nullptr) << "A was saved with the hole placed before the load";
    EXPECT_EQ(readAll("B.QXL"), bBytes) << "B is no copy of A";
    EXPECT_TRUE(dir.leave());
}

TEST_F(EditorMainTest, ClosingTheWindowAndAnsweringYesEndsWithZero)
{
    EXPECT_EXIT(
        {
            makeCourse(100, 70);
            pushClose();
            pushKeys("J");
            std::int16_t dir = 0;
            getDir(closeHooks(document()), &dir);
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(EditorMainTest, GraphicsThatCannotStartEndWithOneAndTheReason)
{
    char path[] = "/tmp/qxl-graphics-error-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    EXPECT_EXIT(
        {
            if (std::freopen(path, "w", stdout) == nullptr) std::exit(5);
            setHeadlessOpenFailure("no display here");
            editorMain(session(), document());
            std::exit(4);
        },
        ::testing::ExitedWithCode(1), "");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), " Graphics System Error: no display here\n");
    std::remove(path);
}

}  // namespace

}  // namespace qxl
