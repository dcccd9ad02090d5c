// The placing commands started by their digit keys: at the menu bar a key
// whose course already holds that one element changes it, and in the large
// view the command runs there, its steps on the status line and its points
// under the pointer at the large view's zoom, leaving its element selected.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "editor/app/large_view_loop.h"
#include "editor/commands/menu.h"
#include "editor/commands/menu_shortcuts.h"
#include "editor/direct/direct_edit.h"
#include "editor/views/large_place.h"
#include "editor/views/large_view.h"
#include "model/course_list.h"
#include "model/records.h"
#include "tests/support/editing_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/pointer_script.h"
#include "tests/support/screen_reader.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

using Events = std::vector<InputEvent>;
using Slots = std::array<std::int16_t, ELEMENT_SLOTS>;

const InputEvent ENTER = keyEvent(KEY_ENTER);
const InputEvent ESC = keyEvent(KEY_ESC);
const InputEvent F4 = keyEvent(KEY_EXTENDED, SCAN_F4);

// The status line's two parts: the zoom and a value, and the detail.
std::string statusLeft() { return screenText(8, LARGE_STATUS_Y, 39); }
std::string statusRight() { return screenText(320, LARGE_STATUS_Y, 88); }

TEST(PlacingKeys, TheDigitsStartMenuOnesCommandsButNotAtTheFirstQuestion)
{
    const Command commands[] = {Command::PlaceStartPlate, Command::PlaceHole, Command::PlaceWall,
                                Command::PlaceSlope};
    for (int i = 0; i < 4; i++) {
        const InputEvent digit = textEvent(static_cast<unsigned char>('1' + i));
        EXPECT_EQ(menuShortcut(digit), commands[i]) << i + 1;
        EXPECT_EQ(fileShortcut(digit), Command::None) << "the first size question keeps digit " << i + 1;
    }
    EXPECT_EQ(menuShortcut(textEvent('5')), Command::None);
    EXPECT_EQ(menuShortcut(keyEvent('1', 0, false, true)), Command::None) << "Ctrl+1 is no placing key";
}

// ---------------------------------------------------------------------------
// At the menu bar: the key of a kind the course already has changes that
// one; a wall is always new.

struct ExistingCase {
    const char* name;
    char key;
    std::vector<std::string> steps;  // the keys of the command's steps
    std::vector<int> kinds;          // the course's kinds afterwards
    int changed;                     // position of the record the keys moved
    int xSlot;                       // the slot a Right in the position step moves
    int x;                           // its value afterwards
};

void PrintTo(const ExistingCase& c, std::ostream* os) { *os << c.name; }

class PlacingKeyOnExisting : public EditingTest, public ::testing::WithParamInterface<ExistingCase> {};

TEST_P(PlacingKeyOnExisting, ChangesTheOneTheCourseHas)
{
    const ExistingCase& c = GetParam();
    makeCourse(200, 100);
    addRecord(ID_STARTPLATE, {0, 20, 30, 0, 0, 10, 10});
    addRecord(ID_HOLE, {0, 0, 0, 150, 60});
    addRecord(ID_SLOPE, {60, 20, 30, 20, 5});
    addRecord(ID_WALL, {10, 10, 40, 10, 0, 0});
    // The key through the menu bar, where the item itself is not offered.
    pushAll({textEvent(static_cast<unsigned char>(c.key))});
    const Command command = menu(session(), document());
    ASSERT_EQ(command, menuShortcut(textEvent(static_cast<unsigned char>(c.key))));
    std::vector<std::string> script{""};
    for (const std::string& k : c.steps) script.back() += k;
    run(command, nullptr, script);
    EXPECT_EQ(kinds(), c.kinds);
    EXPECT_EQ(findNo(session().pBas, c.changed)->coords[c.xSlot], c.x);
    EXPECT_EQ(document().history().undoSteps(), 1u);
}

const ExistingCase EXISTING_CASES[] = {
    {"StartPlate", '1', {K_ENTER, K_RIGHT + K_ENTER, K_ENTER, K_ENTER}, {0, 1, 2, 4, 3}, 2, 1, 21},
    {"Hole", '2', {K_RIGHT + K_ENTER}, {0, 1, 2, 4, 3}, 3, 3, 151},
    {"Slope", '4', {K_RIGHT + K_ENTER, K_ENTER, K_ENTER, K_ENTER}, {0, 1, 2, 4, 3}, 4, 0, 61},
    // The new wall starts at the course's middle (100, 50).
    {"WallIsNew", '3', {K_RIGHT + K_ENTER, K_ENTER}, {0, 1, 2, 4, 3, 3}, 6, 0, 101},
};

INSTANTIATE_TEST_SUITE_P(MenuBar, PlacingKeyOnExisting, ::testing::ValuesIn(EXISTING_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// In the large view.

class LargePlacingTest : public EditingTest {
protected:
    void SetUp() override
    {
        EditingTest::SetUp();
        makeCourse(200, 100);
    }

    // The large view at `zoom` about the picture's middle, kept for course 1,
    // and the session there (so that unitSpot finds its units).
    void largeAt(int zoom)
    {
        place = zoomAbout(fitPlace(200, 100), zoom, 512, 376, 200, 100);
        memory.keep(1, place);
        Session& s = session();
        s.largeView = true;
        s.zoom = place.zoom;
        s.originX = static_cast<int>(place.originX);
        s.originY = static_cast<int>(place.originY);
    }

    // The large view's loop on `stages`, `look` at every pause.
    void runLarge(std::vector<Events> stages, std::function<void(int)> look = nullptr)
    {
        pushEventStages(std::move(stages), look);
        runLargeView(memory, direct, session(), document());
    }

    // Raster pixel (dx, dy) inside unit (x, y)'s block.
    Spot inUnit(long x, long y, int dx, int dy) const
    {
        return {static_cast<int>(place.originX + place.zoom * x + dx),
                static_cast<int>(place.originY - place.zoom * y + dy)};
    }

    LargeViewMemory memory;
    DirectEdit direct;
    LargePlace place;
};

struct StepShown {
    std::string right;   // title, instruction, second line
    std::string before;  // the left part as the step starts
    std::string key;     // one key that changes the value
    std::string after;   // the left part after it
};

struct StatusCase {
    const char* name;
    char key;
    std::vector<StepShown> steps;
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class LargePlacingStatus : public LargePlacingTest, public ::testing::WithParamInterface<StatusCase> {};

Events keysOf(const std::string& script)
{
    Events events;
    for (std::size_t i = 0; i < script.size(); i++) {
        if (script[i] == '\0') {
            events.push_back(keyEvent(KEY_EXTENDED, static_cast<unsigned char>(script[++i])));
        } else {
            events.push_back(textEvent(static_cast<unsigned char>(script[i])));
        }
    }
    return events;
}

TEST_P(LargePlacingStatus, EachStepShowsItsTextsAndValueOnTheStatusLine)
{
    const StatusCase& c = GetParam();
    largeAt(8);
    // The digit, then per step the changing key and Enter; a pause after each.
    std::vector<Events> stages{{textEvent(static_cast<unsigned char>(c.key))}};
    for (const StepShown& step : c.steps) {
        stages.push_back(keysOf(step.key));
        stages.push_back({ENTER});
    }
    stages.push_back({F4});
    std::vector<std::string> lefts, rights;
    runLarge(stages, [&](int) {
        lefts.push_back(statusLeft());
        rights.push_back(statusRight());
    });
    ASSERT_EQ(rights.size(), 2 * c.steps.size() + 1);
    for (std::size_t i = 0; i < c.steps.size(); i++) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        EXPECT_EQ(rights[2 * i], c.steps[i].right);
        EXPECT_EQ(lefts[2 * i], c.steps[i].before);
        EXPECT_EQ(rights[2 * i + 1], c.steps[i].right);
        EXPECT_EQ(lefts[2 * i + 1], c.steps[i].after);
    }
    // Back in the large view at the same zoom, the new element selected and
    // its list line on the status line.
    EXPECT_EQ(lefts.back().rfind("Förstoring 8x", 0), 0u) << lefts.back();
    EXPECT_EQ(kinds().size(), 2u);
    EXPECT_EQ(session().selection, std::vector<int>{2});
    EXPECT_FALSE(rights.back().empty());
    EXPECT_EQ(memory.placeFor(1, 200, 100).originX, place.originX);
    EXPECT_EQ(memory.placeFor(1, 200, 100).zoom, 8);
}

const StatusCase STATUS_CASES[] = {
    {"StartPlate",
     '1',
     {{"Startplattan  Riktning:  Piltangenterna, ENTER", "Förstoring 8x  0°", K_UP, "Förstoring 8x  90°"},
      {"Startplattan  Placering:  Piltangenterna, ENTER", "Förstoring 8x  x: 100  y: 50", K_RIGHT,
       "Förstoring 8x  x: 101  y: 50"},
      {"Startplattan  Övre/högra sidan: +/-, ENTER", "Förstoring 8x  sida 1: 10", "+", "Förstoring 8x  sida 1: 11"},
      {"Startplattan  Undre/vänstra sidan: +/-, ENTER", "Förstoring 8x  sida 2: 10", "-",
       "Förstoring 8x  sida 2: 9"}}},
    {"Hole",
     '2',
     {{"Hål  Placering:  Piltangenterna, ENTER", "Förstoring 8x  x: 100  y: 50", K_DOWN,
       "Förstoring 8x  x: 100  y: 49"}}},
    {"Wall",
     '3',
     {{"Vägg  Koordinater (1):  Piltangenterna, ENTER  (Mellanslag: växla om ändpunkt)",
       "Förstoring 8x  x: 100  y: 50", K_LEFT, "Förstoring 8x  x: 99  y: 50"},
      {"Vägg  Koordinater (2):  Piltangenterna, ENTER  (Mellanslag: växla om ändpunkt)",
       "Förstoring 8x  x: 99  y: 50", K_UP, "Förstoring 8x  x: 99  y: 51"}}},
    {"Slope",
     '4',
     {{"Backe  Fixpunkt:  Piltangenterna, ENTER", "Förstoring 8x  x: 100  y: 50", K_RIGHT,
       "Förstoring 8x  x: 101  y: 50"},
      {"Backe  Längd:  +/-, ENTER", "Förstoring 8x  längd: 0", "+", "Förstoring 8x  längd: 1"},
      {"Backe  Bredd:  +/-, ENTER", "Förstoring 8x  bredd: 0", "+", "Förstoring 8x  bredd: 1"},
      {"Backe  Höjd: +/-, ENTER", "Förstoring 8x  höjd: 0", "+", "Förstoring 8x  höjd: 1"}}},
};

INSTANTIATE_TEST_SUITE_P(Steps, LargePlacingStatus, ::testing::ValuesIn(STATUS_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LargePlacingTest, TheTypedLengthIsSetAndShownOnTheStatusLine)
{
    largeAt(8);
    std::vector<std::string> lefts;
    // Enter sets the typed value and ends the step.
    runLarge({{textEvent('4'), ENTER}, {textEvent('2'), textEvent('5')}, {ENTER}, {ENTER, ENTER}, {F4}},
             [&](int) { lefts.push_back(statusLeft()); });
    ASSERT_EQ(lefts.size(), 4u);
    EXPECT_EQ(lefts[0], "Förstoring 8x  längd: 0");
    EXPECT_EQ(lefts[1], "Förstoring 8x  25_");
    EXPECT_EQ(lefts[2], "Förstoring 8x  bredd: 0");
    EXPECT_EQ(slopeLength(*findNo(session().pBas, 2)), 25);
}

TEST_F(LargePlacingTest, ClicksAtEightTimesPlaceTheUnitsUnderThePointerAndTheWallStaysSelected)
{
    largeAt(8);
    // End 1 by the top-left pixel of unit (60, 30), end 2 by the bottom-right
    // pixel of unit (75, 37): the inverse of the drawing, y turned over.  (At
    // 8x the picture shows units 36 to 163 across.)
    Slots placed{};
    runLarge({{textEvent('3')},
              clickAt(inUnit(60, 30, 0, 0)) + clickAt(inUnit(75, 37, 7, 7)),
              {keyEvent(KEY_EXTENDED, SCAN_RIGHT)},
              {F4}},
             [&](int stage) {
                 if (stage == 1) placed = slotsOf(findNo(session().pBas, 2));
             });
    EXPECT_EQ(placed, (Slots{60, 30, 75, 37, 0, 0, 0}));
    // The Right arrow moved the selected wall at once, as direct editing does.
    EXPECT_EQ(slotsOf(findNo(session().pBas, 2)), (Slots{61, 30, 76, 37, 0, 0, 0}));
    EXPECT_EQ(session().selection, std::vector<int>{2});
    EXPECT_EQ(memory.placeFor(1, 200, 100).zoom, 8) << "the large view stays at its zoom and place";
    EXPECT_EQ(memory.placeFor(1, 200, 100).originY, place.originY);
    // The whole wall is one undo step, the arrow another.
    EXPECT_EQ(document().history().undoSteps(), 2u);
    document().undo(session());
    EXPECT_EQ(slotsOf(findNo(session().pBas, 2)), (Slots{60, 30, 75, 37, 0, 0, 0}));
    document().undo(session());
    EXPECT_EQ(kinds(), (std::vector<int>{ID_BASE}));
}

TEST_F(LargePlacingTest, AClickBesideTheCourseTakesItsBorder)
{
    // At 4x the picture shows the ground around the course.
    largeAt(4);
    runLarge({{textEvent('2')}, clickAt(inUnit(-6, 120, 3, 3)), {F4}});
    EXPECT_EQ(slotsOf(findNo(session().pBas, 2)), (Slots{0, 0, 0, 0, 100, 0, 0}));
}

TEST_F(LargePlacingTest, TheKeyOfAStartPlateTheCourseHasMovesThatOneWithThePointer)
{
    addRecord(ID_STARTPLATE, {0, 20, 30, 0, 0, 10, 10});
    addRecord(ID_WALL, {10, 10, 40, 10, 0, 0});
    largeAt(8);
    runLarge({{textEvent('1'), ENTER}, clickAt(inUnit(70, 40, 4, 4)), {ENTER, ENTER}, {F4}});
    EXPECT_EQ(kinds(), (std::vector<int>{ID_BASE, ID_STARTPLATE, ID_WALL}));
    EXPECT_EQ(slotsOf(findNo(session().pBas, 2)), (Slots{0, 70, 40, 0, 0, 10, 10}));
    EXPECT_EQ(session().selection, std::vector<int>{2});
}

// Cancelling leaves the course as it was, with no undo step, and the large
// view goes on.
struct CancelCase {
    const char* name;
    char key;
    std::vector<Events> steps;  // up to and with the cancel
};

void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

class LargePlacingCancel : public LargePlacingTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(LargePlacingCancel, LeavesTheCourseAsItWas)
{
    const CancelCase& c = GetParam();
    addRecord(ID_STARTPLATE, {0, 20, 30, 0, 0, 10, 10});
    addRecord(ID_WALL, {10, 10, 40, 10, 0, 0});
    const std::vector<int> kindsBefore = kinds();
    const Slots plate = slotsOf(findNo(session().pBas, 2));
    largeAt(8);
    std::vector<Events> stages{{textEvent(static_cast<unsigned char>(c.key))}};
    stages.insert(stages.end(), c.steps.begin(), c.steps.end());
    stages.push_back({F4});
    std::string left;
    bool stillLarge = false;
    runLarge(stages, [&](int stage) {
        if (stage + 2 != static_cast<int>(stages.size())) return;
        stillLarge = session().largeView;
        left = statusLeft();
    });
    EXPECT_EQ(kinds(), kindsBefore);
    EXPECT_EQ(slotsOf(findNo(session().pBas, 2)), plate);
    EXPECT_FALSE(document().canUndo());
    EXPECT_TRUE(session().selection.empty());
    EXPECT_TRUE(stillLarge);
    EXPECT_EQ(left.rfind("Förstoring 8x", 0), 0u) << left;
}

const CancelCase CANCEL_CASES[] = {
    {"EscAtTheWallsFirstEnd", '3', {{keyEvent(KEY_EXTENDED, SCAN_RIGHT), ESC}}},
    {"RightClickAtTheWallsSecondEnd", '3', {clickAt({500, 300}), clickAt({600, 300}, PointerButton::Right)}},
    {"EscAfterMovingTheStartPlate", '1', {{ENTER}, clickAt({500, 300}), {ESC}}},
};

INSTANTIATE_TEST_SUITE_P(Cancel, LargePlacingCancel, ::testing::ValuesIn(CANCEL_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace qxl
