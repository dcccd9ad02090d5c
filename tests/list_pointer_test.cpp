// The element list of "Ändra element" and "Ta bort element" under the
// pointer: a click highlights, a click on the highlighted entry confirms, the
// wheel moves the highlight, a right click cancels.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "editor/commands/command_handler.h"
#include "editor/document/course_cursor.h"
#include "editor/views/element_list.h"
#include "editor/views/layout.h"
#include "editor/commands/placing.h"
#include "model/course_list.h"
#include "model/project.h"
#include "tests/support/course_snapshot.h"
#include "tests/support/editing_fixture.h"
#include "tests/support/pointer_script.h"
#include "tests/support/screen_reader.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"

namespace qxl {

namespace {

using Events = std::vector<InputEvent>;

// Base, start plate, hole, wall, slope: list lines 0 to 4.
class ListPointerTest : public EditingTest {
protected:
    void SetUp() override
    {
        EditingTest::SetUp();
        addRecord(ID_STARTPLATE, {0, 20, 20, 0, 0, 10, 10});
        addRecord(ID_HOLE, {0, 0, 0, 70, 40});
        addRecord(ID_WALL, {10, 10, 30, 10, 0, 0});
        addRecord(ID_SLOPE, {50, 5, 10, 10, 3});
    }
};

// The list line that is highlighted, or -1.
int highlightedLine()
{
    for (int j = 0; listLineY(j) + FONT_H <= MaxY; j++)
        if (textColor(listLineX(), listLineY(j)) == LIGHTBLUE) return j;
    return -1;
}

TEST_F(ListPointerTest, AClickHighlightsAndASecondClickOnItRemoves)
{
    std::vector<int> highlighted;
    pushEventStages({clickAt(listLineSpot(4)), clickAt(listLineSpot(2)), pressAt(listLineSpot(2))},
                    [&](int) { highlighted.push_back(highlightedLine()); });
    removeElement(session(), project());
    EXPECT_EQ(highlighted, (std::vector<int>{4, 2}));
    EXPECT_EQ(kinds(), (std::vector<int>{ID_BASE, ID_STARTPLATE, ID_WALL, ID_SLOPE}));
}

// Clicks on what cannot be chosen leave the highlight where it is: the base in
// "Ta bort element", below the last entry, left of the lines, the header.
TEST_F(ListPointerTest, ClicksBesideTheSelectableEntriesChangeNothing)
{
    const Spot lineThree = listLineSpot(3);
    Events misses = clickAt(listLineSpot(0)) + clickAt(listLineSpot(5)) +
                    clickAt({listLineX() - 2, lineThree.y}) + clickAt({lineThree.x, listHeaderY()}) +
                    clickAt(unitSpot(10, 10)) + clickAt(promptSpot());
    int highlighted = -2;
    pushEventStages({misses, pressAt(listLineSpot(1))}, [&](int) { highlighted = highlightedLine(); });
    removeElement(session(), project());
    EXPECT_EQ(highlighted, 1);
    EXPECT_EQ(kinds(), (std::vector<int>{ID_BASE, ID_HOLE, ID_WALL, ID_SLOPE}));
}

TEST_F(ListPointerTest, TheWheelMovesTheHighlightAndWraps)
{
    struct Case {
        const char* name;
        std::vector<int> steps;  // wheel steps, + away from the user
        int removed;             // the record's kind
    } cases[] = {
        {"towards the user is down", {-1}, ID_HOLE},
        {"two at once", {-2}, ID_WALL},
        {"away from the first wraps to the last", {1}, ID_SLOPE},
        {"down past the last wraps to the first selectable", {-3, -1}, ID_STARTPLATE},
        {"round the whole range", {-4}, ID_STARTPLATE},
        {"the most negative step", {INT_MIN}, ID_STARTPLATE},
        {"the most positive step", {INT_MAX}, ID_HOLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        project().clear();
        SetUp();
        Events script;
        for (int s : c.steps) script.push_back(wheelAt(listLineSpot(1), s));
        script.push_back(keyEvent(KEY_ENTER));
        pushAll(script);
        std::vector<RecordValues> before = courseValues(session().pBas);
        removeElement(session(), project());
        std::vector<RecordValues> after = courseValues(session().pBas);
        ASSERT_EQ(after.size() + 1, before.size());
        int gone = 0;
        while (gone < static_cast<int>(after.size()) && after[gone] == before[gone]) gone++;
        EXPECT_EQ(before[gone][0], c.removed);
    }
}

TEST_F(ListPointerTest, ARightClickCancelsAsEscDoes)
{
    const std::function<void()> commands[] = {[] { runCommand(session(), document(), Command::ChangeElement); },
                                              [] { removeElement(session(), project()); }};
    for (const auto& command : commands) {
        std::vector<RecordValues> before = courseValues(session().pBas);
        pushAll(clickAt(listLineSpot(3)) + pressAt(promptSpot(), PointerButton::Right));
        command();
        EXPECT_EQ(courseValues(session().pBas), before);
        EXPECT_EQ(pendingKeys(), 0u);
    }
}

// A start-screen record with a friction line takes two lines: a click on
// either picks it, and the entry after it lies two lines lower.
TEST_F(ListPointerTest, TheFrictionLineBelongsToItsStartScreen)
{
    project().clear();
    makeCourse(94, 62);
    addRecord(ID_STARTSCREEN, {0, 0, 970, -1, -1});
    addRecord(ID_HOLE, {0, 0, 0, 70, 40});
    drawEditorScreen(courseView(session()), session().pBas);
    ASSERT_EQ(listedLine(2), "Friktion: 97.0%");
    EXPECT_EQ(listElementAt(session().pBas, 0, 0, listLineSpot(1).x, listLineSpot(1).y), 2);
    EXPECT_EQ(listElementAt(session().pBas, 0, 0, listLineSpot(2).x, listLineSpot(2).y), 2);
    EXPECT_EQ(listElementAt(session().pBas, 0, 0, listLineSpot(3).x, listLineSpot(3).y), 3);
    EXPECT_EQ(listElementAt(session().pBas, 0, 0, listLineSpot(4).x, listLineSpot(4).y), 0);

    // Two clicks on the hole's line open the hole's placing step.
    std::string title;
    pushEventStages({clickAt(listLineSpot(3)) + pressAt(listLineSpot(3)), {keyEvent(KEY_ENTER)}},
                    [&](int) { title = readPromptArea().title; });
    runCommand(session(), document(), Command::ChangeElement);
    EXPECT_EQ(title, "Hål");
}

// In a list longer than the panel a click picks the record whose line it is
// on in the window drawn, below the marker line that counts the ones above.
TEST_F(ListPointerTest, AClickInAScrolledListPicksTheLineItIsOn)
{
    for (int i = 0; i < 80; i++) addRecord(ID_WALL, {i, 1, i, 2, 0, 0});
    int blueLine = -1;
    std::string above;
    pushEventStages({{wheelAt(listLineSpot(1), -60)}, {}},
                    [&](int stage) {
                        if (stage != 0) return;
                        blueLine = highlightedLine();
                        above = listedLine(blueLine - 1);
                        pushAll(clickAt(listLineSpot(blueLine - 1)) + pressAt(listLineSpot(blueLine - 1)));
                    });
    removeElement(session(), project());
    ASSERT_GT(blueLine, 1) << "the highlight is on the screen, below a record's line";
    // Entry 62 is highlighted (2 + 60): the wall at x 56, after the five
    // records of the fixture; the line above it is the wall at x 55.
    EXPECT_EQ(above, "Vägg (x1: 55, y1: 1; x2: 55, y2 2)");
    bool gone = true;
    for (const RecordValues& r : courseValues(session().pBas))
        if (r[0] == ID_WALL && r[1] == 55) gone = false;
    EXPECT_TRUE(gone);
    EXPECT_EQ(courseValues(session().pBas).size(), 5u + 80u - 1u);
}

// Lines meet halfway between their texts: the rows just above a text still
// belong to it, and the list ends at the frame on the right.
TEST_F(ListPointerTest, EntriesShareTheSpacingBetweenTheirLines)
{
    const struct {
        int x, y;
        int entry;
    } cases[] = {
        {listLineX(), listLineY(0), 1},
        {MaxX - 1, listLineY(0) + FONT_H - 1, 1},
        {listLineX(), listLineY(1) - 1, 2},
        {listLineX(), listLineY(1) - 2, 1},
        {listLineX() - 1, listLineY(1), 0},
        {MaxX, listLineY(1), 0},
        {listLineX(), listLineY(4) + FONT_H, 5},
        {listLineX(), listLineY(5) - 1, 0},
        {listLineX(), listLineY(0) - 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(listElementAt(session().pBas, 0, 0, c.x, c.y), c.entry);
    }
}

}  // namespace

}  // namespace qxl
