// The list of recent projects: kept as whole paths, newest first, capped at
// eight, a damaged list file ignored; and "Ladda projekt" offering them
// first, a gone one marked and refused, one from another directory opened
// where it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/commands/command_handler.h"
#include "editor/app/editor_main.h"
#include "editor/views/layout.h"
#include "editor/dialogs/project_file_list.h"
#include "editor/document/recent_projects.h"
#include "editor/text/texts.h"
#include "model/project_file.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/kept_work_fixture.h"
#include "tests/support/screen_reader.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"

namespace fs = std::filesystem;

namespace qxl {

namespace {

using Paths = std::vector<std::string>;

TEST(RecentProjects, NewestFirstNoTwiceAtMostEight)
{
    Paths list;
    for (int i = 1; i <= 10; i++) list = withRecentProject(list, "/p/" + std::to_string(i) + ".QXL");
    EXPECT_EQ(list, (Paths{"/p/10.QXL", "/p/9.QXL", "/p/8.QXL", "/p/7.QXL", "/p/6.QXL", "/p/5.QXL", "/p/4.QXL",
                           "/p/3.QXL"}));
    list = withRecentProject(list, "/p/6.QXL");
    EXPECT_EQ(list.front(), "/p/6.QXL");
    EXPECT_EQ(list.size(), RECENT_KEPT) << "a project named again moves up, no copy";
    EXPECT_EQ(std::count(list.begin(), list.end(), "/p/6.QXL"), 1);
    for (const std::string& bad : {std::string("REL.QXL"), std::string("/a\nb.QXL"), std::string()})
        EXPECT_EQ(withRecentProject(list, bad), list) << "cannot be kept: " << bad;
}

TEST(RecentProjects, TheFileTextAndItsDamage)
{
    const Paths paths = {"/home/u/A.QXL", "/tmp/x y/B.QXL"};
    Paths back;
    ASSERT_TRUE(parseRecentProjects(formatRecentProjects(paths), &back));
    EXPECT_EQ(back, paths);
    ASSERT_TRUE(parseRecentProjects(formatRecentProjects({}), &back));
    EXPECT_TRUE(back.empty());
    std::string nine = "qxledit-recent 1\n";
    for (int i = 0; i < 9; i++) nine += "/p" + std::to_string(i) + "\n";
    for (const std::string& damaged :
         {std::string(""), std::string("qxledit-recent 2\n/a\n"), std::string("qxledit-recent 1\nrelative\n"),
          std::string("qxledit-recent 1\n/a\n\n"), std::string("qxledit-recent 1\n/a"), nine,
          std::string("qxledit-recent 1\n/a\0b\n", 22)}) {
        Paths untouched = {"/kept"};
        EXPECT_FALSE(parseRecentProjects(damaged, &untouched)) << damaged;
        EXPECT_EQ(untouched, Paths{"/kept"});
    }
    EXPECT_EQ(recentProjectsPath("/s", "/h"), "/s/qxledit/recent");
    EXPECT_EQ(recentProjectsPath(nullptr, "/h"), "/h/.local/state/qxledit/recent");
}

using RecentDialogTest = KeptWorkTest;

TEST_F(RecentDialogTest, TheFileKeepsTheListAndADamagedOneIsIgnored)
{
    const std::string file = recentProjectsFile();
    EXPECT_TRUE(loadRecentProjects(file).empty());
    ASSERT_TRUE(rememberRecentProject(file, "/a/ONE.QXL")) << "the directory is made";
    ASSERT_TRUE(rememberRecentProject(file, "/b/TWO.QXL"));
    EXPECT_EQ(loadRecentProjects(file), (Paths{"/b/TWO.QXL", "/a/ONE.QXL"}));
    std::ofstream(file, std::ios::binary) << "qxledit-recent 1\n/b/TWO.QXL\nbroken";
    EXPECT_TRUE(loadRecentProjects(file).empty());
    ASSERT_TRUE(rememberRecentProject(file, "/c/NEW.QXL")) << "a damaged list is started afresh";
    EXPECT_EQ(loadRecentProjects(file), Paths{"/c/NEW.QXL"});
    int files = 0;
    for (const auto& e : fs::directory_iterator(fs::path(file).parent_path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1) << "no temporary file is left";
}

TEST(RecentChoices, RecentFirstThenTheDirectoryGoneOnesMarked)
{
    const Paths recent = {"/w/NEW.QXL", "/other/GONE.QXL", "/w/sub/lower.qxl"};
    auto exists = [](const std::string& p) { return p != "/other/GONE.QXL"; };
    std::vector<ProjectChoice> list = loadChoices(recent, {"A", "NEW"}, "/w", exists);
    ASSERT_EQ(list.size(), 4u) << "NEW.QXL of the directory is the recent one already";
    EXPECT_EQ(list[0].label, "/w/NEW.QXL");
    EXPECT_EQ(list[0].fieldName, "NEW");
    EXPECT_EQ(list[1].label, "/other/GONE.QXL (finns inte)");
    EXPECT_TRUE(list[1].gone);
    EXPECT_EQ(list[2].fieldName, "") << "a name the field cannot hold";
    EXPECT_EQ(list[2].path, "/w/sub/lower.qxl");
    EXPECT_EQ(list[3].label, "A.QXL");
    EXPECT_EQ(list[3].path, "A.QXL");

    const std::string deep = "/" + std::string(100, 'd') + "/LONG.QXL";
    std::vector<ProjectChoice> cut = loadChoices({deep}, {}, "/w", exists);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].label.substr(0, 3), "...");
    EXPECT_EQ(cut[0].label.substr(cut[0].label.size() - 9), "/LONG.QXL") << "the end of the path stays";
    EXPECT_LE(textWidth(cut[0].label.c_str()), MaxX / 2 - 4 - VALUE_X);
}

// In the dialog: the recent projects above the directory's files, newest at
// the top; Down picks the first; a gone one cannot be opened; one from
// another directory opens, and the editor works in its directory then.
TEST_F(RecentDialogTest, TheDialogOffersRecentProjectsAndOpensThemWhereTheyAre)
{
    fs::create_directories("far");
    std::ofstream("far/FAR.QXL", std::ios::binary) << projectWithWalls(2);
    std::ofstream("HERE.QXL", std::ios::binary) << projectWithWalls(1);
    const std::string far = fs::absolute("far/FAR.QXL").string();
    const std::string gone = fs::absolute("GONE.QXL").string();
    const std::string here = fs::absolute("HERE.QXL").string();
    rememberRecentProject(recentProjectsFile(), here);
    rememberRecentProject(recentProjectsFile(), gone);
    rememberRecentProject(recentProjectsFile(), far);

    resetEditor();
    makeCourse(100, 70);
    settleDocument();
    const int lineCells = (MaxX / 2 - VALUE_X) / FONT_W;
    std::vector<std::string> lines;
    std::string field;
    int firstColor = 0;
    // Down, Down picks the gone one: Enter is passed over; Up back to FAR.
    pushStages({"j", K_DOWN + K_DOWN, K_ENTER, K_UP + K_ENTER}, [&](int stage) {
        if (stage == 1) {
            for (int i = 0; i < 4; i++) lines.push_back(screenText(VALUE_X, valueY() + 12 + 10 * i, lineCells));
            firstColor = textColor(VALUE_X, valueY() + 12, lineCells);
        }
        if (stage == 2) field = screenText(PROMPT_X, promptY(), 12);
    });
    runCommand(session(), document(), Command::Load);
    setKeysExhaustedHandler(nullptr);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], far);
    EXPECT_EQ(lines[1], gone + " (finns inte)");
    EXPECT_EQ(lines[2], here);
    EXPECT_EQ(lines[3], "") << "HERE.QXL of the directory is listed once, as a recent project";
    EXPECT_EQ(firstColor, LIGHTGREEN) << "the second line is picked, not the first";
    EXPECT_EQ(field, "GONE_.QXL") << "Enter on the gone one left the field waiting";
    EXPECT_EQ(serializeProject(project()), projectWithWalls(2));
    EXPECT_EQ(document().name(), "FAR.QXL");
    EXPECT_EQ(fs::current_path(), fs::path(workDir()) / "far") << "saves go beside the file";
    EXPECT_EQ(loadRecentProjects(recentProjectsFile()), (Paths{far, gone, here})) << "opening moves it up";
}

// The pointer: a click picks a line, a second click on it opens it.
TEST_F(RecentDialogTest, AClickPicksASecondClickOpens)
{
    std::ofstream("ONE.QXL", std::ios::binary) << projectWithWalls(1);
    std::ofstream("TWO.QXL", std::ios::binary) << projectWithWalls(2);
    resetEditor();
    makeCourse(100, 70);
    settleDocument();
    const int secondLineY = valueY() + 12 + 10 + 3;
    auto click = [&](int y) {
        return std::vector<InputEvent>{pointerEvent(InputKind::PointerPress, VALUE_X + 10, y, PointerButton::Left),
                                       pointerEvent(InputKind::PointerRelease, VALUE_X + 10, y, PointerButton::Left)};
    };
    std::string field;
    int secondColor = 0;
    pushEventStages({{textEvent('j')}, click(secondLineY), click(secondLineY)}, [&](int stage) {
        if (stage == 1) {
            field = screenText(PROMPT_X, promptY(), 12);
            secondColor = textColor(VALUE_X, valueY() + 22, 8);
        }
    });
    runCommand(session(), document(), Command::Load);
    setKeysExhaustedHandler(nullptr);
    EXPECT_EQ(field, "TWO_.QXL");
    EXPECT_EQ(secondColor, LIGHTBLUE);
    EXPECT_EQ(serializeProject(project()), projectWithWalls(2));
    EXPECT_EQ(document().name(), "TWO.QXL");
}

// Saving and opening at start put the project on the list too.
TEST_F(RecentDialogTest, SavesAndTheStartFileAreRemembered)
{
    std::ofstream("START.QXL", std::ios::binary) << projectWithWalls(1);
    pushStages({K_CTRL + "s", K_SHIFT + K_CTRL + "s", "copy" + K_ENTER, "x", QUIT, "j"}, [](int) {});
    EXPECT_EQ(editorMain(session(), document(), "START.QXL"), 0);
    setKeysExhaustedHandler(nullptr);
    EXPECT_EQ(loadRecentProjects(recentProjectsFile()),
              (Paths{fs::absolute("COPY.QXL").string(), fs::absolute("START.QXL").string()}));
}

}  // namespace

}  // namespace qxl
