// The problem list (F3) and the hint line of the menu bar on the headless
// screen: choosing, scrolling, cancelling, the empty list, and where a
// chosen problem leads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/commands/command_handler.h"
#include "editor/document/course_cursor.h"
#include "editor/views/hint_line.h"
#include "editor/views/layout.h"
#include "editor/commands/menu.h"
#include "editor/dialogs/problem_list.h"
#include "export/project_problems.h"
#include "model/course_list.h"
#include "model/records.h"
#include "tests/support/course_builder.h"
#include "tests/support/editor_fixture.h"
#include "editor/views/keys_panel.h"
#include "tests/support/keys.h"
#include "tests/support/screen_reader.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"

namespace qxl {

namespace {

// Each test starts from a minimal project of 18 courses with course 2 in view, so finding course 2
// afterwards means that the command changed nothing. TearDown fails a test whose keys were not all
// taken, which would mean a panel closed earlier than the test believed.
class ProblemList : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetEditor();
        buildMinimalProject(project(), 18);
        session().course = 2;
        viewCourse(session(), project());
    }
    void TearDown() override { EXPECT_EQ(pendingKeys(), 0u); }

    // Runs F3's command with `keys`, reading the panel's lines before the
    // last key.
    void run(const std::string& keys, const std::string& lastKey)
    {
        // The keys go in as two stages because the panel can be read just while the command waits
        // for input. Each call overwrites `shown`, so the last reading is what remains.
        pushStages({keys, lastKey}, [this](int) { shown = panelLines(); });
        runCommand(session(), document(), Command::Problems);
    }

    // The header is entry 0, so panel line i is entry i + 1. With the default count the result has
    // five entries, and a line without text gives an empty string.
    std::vector<std::string> panelLines(int count = 4)
    {
        std::vector<std::string> lines = {screenText(listHeaderX(), listHeaderY())};
        for (int i = 0; i < count; i++) lines.push_back(screenText(listLineX(), listLineY(i)));
        return lines;
    }

    std::vector<std::string> shown;
};

using Lines = std::vector<std::string>;

// The order matters for the expected texts: the slope becomes element 4 of a minimal course and
// the wall element 5. The wall is the one reported, because one of its ends lies in the slope.
void addInvalidWall(int course)
{
    appendTo(project().course(course), {ID_SLOPE, {40, 5, 30, 10, 15}});
    appendTo(project().course(course), {ID_WALL, {45, 8, 60, 40}});
}

TEST_F(ProblemList, ListsCourseByCourseWithTheMissingCoursesLastAndGoesToTheChosenOne)
{
    // The problems are made in another order than they are listed: courses 17 and 18 go first here
    // but come last in the panel, joined in one line. Course 4 gets a hole and no start plate.
    project().setCourse(17, nullptr);
    project().setCourse(18, nullptr);
    addInvalidWall(9);
    project().setCourse(4, buildCourse(0, 0, {{ID_HOLE, {0, 0, 0, 80, 30}}}));
    run(K_DOWN, K_ENTER);
    EXPECT_EQ(shown, (Lines{"Problem i projektet (3)", "Bana 4: startplatta saknas",
                            "Bana 9, element 5: felaktig vägg, en ände i backen", "Banor saknas: 17-18", ""}));
    EXPECT_EQ(textColor(listLineX(), listLineY(1)), LIGHTBLUE);
    EXPECT_EQ(textColor(listLineX(), listLineY(0)), LIGHTRED);
    EXPECT_EQ(session().course, 9);
    // Compares pointers: the session must stand on the project's own course 9, not on one with
    // equal contents.
    EXPECT_EQ(session().pBas, project().course(9));
    EXPECT_EQ(session().selection, std::vector<int>{5}) << "the invalid wall is selected";
    EXPECT_EQ(session().highlight, 0);
}

TEST_F(ProblemList, EscLeavesTheSessionAsItWas)
{
    addInvalidWall(9);
    std::string keys;
    // Moves the highlight down and up before leaving, so the test also covers that moving alone
    // does not touch the session.
    pushStages({K_DOWN + K_UP, K_ESC}, [&](int) {
        shown = panelLines();
        keys = screenText(TITLE_X, keysPanelY() + 20, 40);
    });
    runCommand(session(), document(), Command::Problems);
    EXPECT_EQ(shown[0], "Problem i projektet (1)");
    EXPECT_EQ(keys, "ESC: tillbaka") << "the keys are listed in the lower-left quarter";
    EXPECT_EQ(session().course, 2);
    EXPECT_EQ(session().pBas, project().course(2));
    EXPECT_EQ(session().highlight, 0);
}

TEST_F(ProblemList, ACourseSizeProblemLeadsToItsCourseWithTheSizeHighlighted)
{
    // A forged size: wider than the size question lets a course be.
    baseExtraWidth(*findID(project().course(7), ID_BASE)) = MAX_COURSE_WIDTH + 100 - MIN_COURSE_WIDTH;
    run("", K_ENTER);
    EXPECT_EQ(shown[1], "Bana 7: banstorlek utanför gränserna (varning)");
    EXPECT_EQ(session().course, 7);
    EXPECT_EQ(session().pBas, project().course(7));
    // The base record holds what the width has beyond the minimum, so MIN + (MAX + 100 - MIN)
    // comes back as MAX + 100.
    EXPECT_EQ(session().courseWidth, MAX_COURSE_WIDTH + 100) << "shown as the file has it, clipped";
    EXPECT_TRUE(session().selection.empty()) << "the base record is never selected";
    EXPECT_EQ(session().highlight, 1) << "the size's line is highlighted instead";
}

TEST_F(ProblemList, TheMissingCoursesLeadToTheLastCourseThereIs)
{
    // Courses 6 to 18 go, 13 in all, yet they make a single line. There is no course to show for
    // it, so the choice leads to 5, the highest one left.
    for (int n = 6; n <= 18; n++) project().setCourse(n, nullptr);
    run("", K_ENTER);
    EXPECT_EQ(shown[1], "Banor saknas: 6-18");
    EXPECT_EQ(session().course, 5);
    EXPECT_EQ(session().highlight, 0);
}

TEST_F(ProblemList, AnEmptyListSaysTheProjectCanBeExported)
{
    // No problem means nothing to choose, so an ordinary key such as x closes the panel and the
    // course stays.
    run("", "x");
    EXPECT_EQ(shown, (Lines{"Problem i projektet (0)", "Inga problem: projektet kan exporteras", "", "", ""}));
    EXPECT_EQ(session().course, 2);
}

TEST_F(ProblemList, ALongListScrollsWithTheElementListsMarkers)
{
    // 40 invalid walls on course 3: more lines than the panel holds.
    appendTo(project().course(3), {ID_SLOPE, {40, 5, 30, 10, 15}});
    for (int i = 0; i < 40; i++) appendTo(project().course(3), {ID_WALL, {45, 8, 60, 40}});
    // The number of lines is asked for rather than written out, so the expected counts below
    // follow the panel's size.
    const int rows = listRows();
    // Up from the first line wraps to the last: the window shows the end.
    pushStages({K_UP, K_ENTER}, [&](int) { shown = panelLines(rows); });
    runCommand(session(), document(), Command::Problems);
    // The marker takes one line, so rows - 1 problems are visible and the rest are counted: with
    // 20 rows, 40 - 19 = 21 above.
    EXPECT_EQ(shown[1], "(" + std::to_string(40 - (rows - 1)) + " problem ovanför)");
    // The walls are elements 5 to 44, so the last line of the window, entry `rows` after the
    // header, is element 44.
    EXPECT_EQ(shown[static_cast<std::size_t>(rows)], "Bana 3, element 44: felaktig vägg, en ände i backen");
    EXPECT_EQ(session().selection, std::vector<int>{44});
    // At the start the last line counts what lies below.
    pushStages({"", K_ESC}, [&](int) { shown = panelLines(rows); });
    runCommand(session(), document(), Command::Problems);
    EXPECT_EQ(shown[1], "Bana 3, element 5: felaktig vägg, en ände i backen");
    EXPECT_EQ(shown[static_cast<std::size_t>(rows)], "(" + std::to_string(40 - (rows - 1)) + " problem nedanför)");
}

TEST_F(ProblemList, AClickChoosesAndARightClickCancels)
{
    addInvalidWall(9);
    addInvalidWall(11);
    // A point a little inside the second line, which is the problem of course 11.
    const int x = listLineX() + 10, y = listLineY(1) + 3;
    // The first click moves the highlight, the second on it chooses.
    pushEventStages({{pointerEvent(InputKind::PointerPress, x, y, PointerButton::Left)},
                     {pointerEvent(InputKind::PointerPress, x, y, PointerButton::Left)}},
                    [&](int) { shown = panelLines(); });
    runCommand(session(), document(), Command::Problems);
    EXPECT_EQ(textColor(listLineX(), listLineY(1)), LIGHTBLUE);
    EXPECT_EQ(session().course, 11);
    pushEventStages({{pointerEvent(InputKind::PointerPress, x, y, PointerButton::Right)}}, nullptr);
    runCommand(session(), document(), Command::Problems);
    // Course 11 is left from the first run. Had the right click chosen the first line, the session
    // would be on course 9.
    EXPECT_EQ(session().course, 11);
}

TEST_F(ProblemList, TheHintLineStandsOnlyWhileTheMenuBarWaitsAndF3ChoosesTheList)
{
    addInvalidWall(9);
    std::string hint;
    int color = 0;
    // The empty stage reads the hint while the bar waits. F3 then ends menu(), which returns the
    // command without running it, so no list opens here.
    pushStages({"", K_F3}, [&](int) {
        hint = screenText(hintLineX(), hintLineY());
        color = textColor(hintLineX(), hintLineY());
    });
    Command command = menu(session(), document());
    EXPECT_EQ(command, Command::Problems);
    EXPECT_EQ(hint, "F1 hjälp  F2 översikt  F3 problem (1)");
    EXPECT_EQ(color, LIGHTGRAY);
    // Erased when the menu bar stops waiting.
    EXPECT_EQ(countColor(0, hintLineY(), MaxX / 2 - 1, hintLineY() + FONT_H - 1, LIGHTGRAY), 0);
}

TEST_F(ProblemList, TheHintLineStaysClearOfTheLongestOpenMenu)
{
    // Menu 2 open, every item shown: its frame ends above the hint line.
    addRecord(ID_WALL, {1, 1, 5, 5});
    session().course = 2;
    std::string hint;
    int frameBottom = 0;
    pushStages({K_RIGHT + K_ENTER, K_ESC + K_ESC + K_F3}, [&](int) {
        hint = screenText(hintLineX(), hintLineY());
        for (int y = MaxY / 2 + 20; y < MaxY; y++)
            if (getpixelAbs(menuTitleX(1) - 8, y) == LIGHTGREEN) frameBottom = y;
    });
    menu(session(), document());
    EXPECT_EQ(hint, "F1 hjälp  F2 översikt  F3 problem (0)");
    // frameBottom keeps the lowest green pixel found in the column and stays 0 if there is none.
    // Without this check, the next one would pass even with no frame on the screen.
    EXPECT_GT(frameBottom, MaxY / 2 + 20);
    EXPECT_LT(frameBottom, hintLineY());
}

TEST_F(ProblemList, TheMenuBarComesBackAsItWasBeforeF3)
{
    addInvalidWall(9);
    // Menu 2 open on its second line, then F3 and Esc.
    MenuPlace place;
    pushStages({K_RIGHT + K_ENTER + K_DOWN + K_F3}, nullptr);
    EXPECT_EQ(menu(session(), document(), &place), Command::Problems);
    EXPECT_EQ(place.menu, 2);
    EXPECT_EQ(place.line, 2);
    pushStages({K_ESC}, nullptr);
    runCommand(session(), document(), Command::Problems);
    // The bar opens where it stood: Enter chooses menu 2's second item.
    std::string line;
    pushStages({"", K_ENTER}, [&](int) { line = screenText(menuTitleX(1), menuItemsY() + MENU_ITEM_SPACING, 15); });
    // The same `place` is handed in again: menu() reads it to open where it stood, then writes it
    // anew before returning.
    EXPECT_EQ(menu(session(), document(), &place), Command::RemoveElement);
    EXPECT_EQ(line, "Ta bort element");
    EXPECT_EQ(place.menu, 1) << "after any other command the bar starts afresh";
    EXPECT_EQ(place.line, 0);
}

TEST_F(ProblemList, ALineTakenUpAgainStaysWithinTheShownItems)
{
    // Course 1 of a one-course project shows fewer items in menu 2.
    project().clear();
    makeCourse(100, 70, 1);
    MenuPlace place{2, 9};
    pushStages({K_ENTER}, nullptr);
    EXPECT_EQ(menu(session(), document(), &place), Command::LargeView) << "the last item shown";
}

}  // namespace

}  // namespace qxl
