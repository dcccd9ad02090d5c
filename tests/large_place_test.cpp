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
#include "editor/direct/pointer_steps.h"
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


// ---------------------------------------------------------------------------
// Pan and zoom while a step runs: the large view's own wheel, drags and zoom
// keys, the step's pointer on the new place at once.

InputEvent ctrlKey(unsigned char c) { return keyEvent(c, 0, false, true); }

InputEvent ctrlWheel(Spot at, int steps)
{
    InputEvent ev = wheelAt(at, steps);
    ev.ctrl = true;
    return ev;
}

// A drag of `button` from `from` by (dx, dy), the presses and releases
// marked with whether Space is held.
Events dragBy(Spot from, int dx, int dy, PointerButton button, bool space)
{
    InputEvent press = pointerEvent(InputKind::PointerPress, from.x, from.y, button);
    InputEvent release = pointerEvent(InputKind::PointerRelease, from.x + dx, from.y + dy, button);
    press.space = release.space = space;
    return {moveTo(from), press, moveTo({from.x + dx / 2, from.y + dy / 2}), moveTo({from.x + dx, from.y + dy}),
            release};
}

TEST_F(LargePlacingTest, AWallLongerThanThePictureIsPlacedByPanningWithTheWheelDuringItsStep)
{
    largeAt(8);
    // At 8x the picture shows units 36 to 163 across: unit 190 lies beyond it.
    ASSERT_GT(place.originX + 8 * 190, LARGE_VIEW_W - 1);
    const Spot pointer = inUnit(150, 40, 3, 3);
    Slots whilePanned{};
    std::string right, left;
    // End 1 by a click; then five Shift+wheel steps towards the user, each 48
    // pixels (6 units) sideways, show 30 units more on the right.
    runLarge({{textEvent('3')},
              clickAt(inUnit(60, 30, 0, 0)) + Events{moveTo(pointer), wheelAt(pointer, -5, true)},
              clickAt({pointer.x + 5 * 8, pointer.y}),
              {F4}},
             [&](int stage) {
                 if (stage != 1) return;
                 whilePanned = slotsOf(findNo(session().pBas, 2));
                 right = statusRight();
                 left = statusLeft();
             });
    // During the step the end is the unit under the pointer at the new place,
    // and the step's texts and value stay on the status line.
    EXPECT_EQ(whilePanned, (Slots{60, 30, 180, 40, 0, 0, 0}));
    EXPECT_EQ(right.rfind("Vägg  Koordinater (2):", 0), 0u) << right;
    EXPECT_EQ(left, "Förstoring 8x  x: 180  y: 40");
    // The click five units further right puts end 2 on unit 185, beyond the
    // first picture.
    EXPECT_EQ(slotsOf(findNo(session().pBas, 2)), (Slots{60, 30, 185, 40, 0, 0, 0}));
    // The large view keeps the place the step reached.
    EXPECT_EQ(memory.placeFor(1, 200, 100).originX, place.originX - 240);
    EXPECT_EQ(memory.placeFor(1, 200, 100).originY, place.originY);
    EXPECT_EQ(document().history().undoSteps(), 1u);
}

struct StepZoomCase {
    const char* name;
    InputEvent event;  // at the pointer (a key uses where it was last seen)
    int zoom;          // afterwards
    bool keepsUnit;    // the unit under the pointer stays under it
};

void PrintTo(const StepZoomCase& c, std::ostream* os) { *os << c.name; }

class LargePlacingZoom : public LargePlacingTest, public ::testing::WithParamInterface<StepZoomCase> {};

const Spot ZOOM_POINTER{700, 200};

TEST_P(LargePlacingZoom, AZoomDuringAPointStepKeepsThePointUnderThePointer)
{
    const StepZoomCase& c = GetParam();
    largeAt(8);
    const UnitPoint under = unitAt({8, static_cast<int>(place.originX), static_cast<int>(place.originY)},
                                   ZOOM_POINTER.x, ZOOM_POINTER.y);
    UnitPoint afterZoom{-1, -1};
    Slots hole{};
    std::string left;
    runLarge({{textEvent('2'), moveTo(ZOOM_POINTER), c.event}, {ENTER}, {F4}}, [&](int stage) {
        if (stage != 0) return;
        afterZoom = courseUnitAt(session(), ZOOM_POINTER.x, ZOOM_POINTER.y);
        hole = slotsOf(findNo(session().pBas, 2));
        left = statusLeft();
    });
    EXPECT_EQ(memory.placeFor(1, 200, 100).zoom, c.zoom);
    // Whatever the zoom did, the hole is the unit the pointer now shows.
    EXPECT_EQ(hole[3], afterZoom.x);
    EXPECT_EQ(hole[4], afterZoom.y);
    EXPECT_EQ(left, "Förstoring " + std::to_string(c.zoom) + "x  x: " + std::to_string(afterZoom.x) +
                        "  y: " + std::to_string(afterZoom.y));
    if (c.keepsUnit) {
        EXPECT_EQ(afterZoom.x, under.x);
        EXPECT_EQ(afterZoom.y, under.y);
    }
    EXPECT_EQ(slotsOf(findNo(session().pBas, 2))[3], afterZoom.x) << "Enter kept it";
}

const StepZoomCase STEP_ZOOM_CASES[] = {
    {"CtrlWheelIn", ctrlWheel(ZOOM_POINTER, 1), 12, true},
    {"CtrlWheelOutTwice", ctrlWheel(ZOOM_POINTER, -2), 4, true},
    {"CtrlPlus", ctrlKey('+'), 12, true},
    {"CtrlEquals", ctrlKey('='), 12, true},
    {"CtrlMinus", ctrlKey('-'), 6, true},
    {"CtrlZeroFits", ctrlKey('0'), fitPlace(200, 100).zoom, false},
};

INSTANTIATE_TEST_SUITE_P(Keys, LargePlacingZoom, ::testing::ValuesIn(STEP_ZOOM_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LargePlacingTest, AnArrowThatTakesThePointOffThePicturePansJustEnoughToShowIt)
{
    largeAt(8);
    // The hole starts at (100, 50); the picture shows units 36 to 163.
    LargePlace afterInside, afterOff;
    const InputEvent SHIFT_RIGHT = keyEvent(KEY_EXTENDED, SCAN_RIGHT, true);
    runLarge({{textEvent('2'), SHIFT_RIGHT, SHIFT_RIGHT, SHIFT_RIGHT, SHIFT_RIGHT, SHIFT_RIGHT, SHIFT_RIGHT},
              {SHIFT_RIGHT},
              {keyEvent(KEY_EXTENDED, SCAN_DOWN, true)},
              {ENTER},
              {F4}},
             [&](int stage) {
                 if (stage == 0) afterInside = memory.placeFor(1, 200, 100);
                 if (stage == 1) afterOff = memory.placeFor(1, 200, 100);
             });
    // Up to unit 160 nothing moves.
    EXPECT_EQ(afterInside.originX, place.originX);
    // Unit 170 lies off the picture: its block's right column comes to lie
    // the margin inside the picture's right edge, the rows unchanged.
    EXPECT_EQ(afterOff.originX + 8 * 170 + 7, LARGE_VIEW_W - 1 - REVEAL_MARGIN);
    EXPECT_EQ(afterOff.originY, place.originY);
    // Down ten within the picture moves nothing more.
    EXPECT_EQ(memory.placeFor(1, 200, 100).originX, afterOff.originX);
    EXPECT_EQ(memory.placeFor(1, 200, 100).originY, afterOff.originY);
    EXPECT_EQ(slotsOf(findNo(session().pBas, 2)), (Slots{0, 0, 0, 170, 40, 0, 0}));
}

TEST_F(LargePlacingTest, ALengthStepsWheelStillStepsItsValueAndOnlyCtrlWheelZooms)
{
    largeAt(8);
    const Spot at{500, 300};
    std::vector<std::string> lefts;
    runLarge({{textEvent('4'), ENTER, wheelAt(at, 3)}, {ctrlWheel(at, 1)}, {wheelAt(at, 1, true)}, {ENTER, ENTER, ENTER},
              {F4}},
             [&](int) { lefts.push_back(statusLeft()); });
    ASSERT_GE(lefts.size(), 3u);
    EXPECT_EQ(lefts[0], "Förstoring 8x  längd: 3");
    EXPECT_EQ(lefts[1], "Förstoring 12x  längd: 3") << "Ctrl+wheel zooms, the value stays";
    EXPECT_EQ(lefts[2], "Förstoring 12x  längd: 13");
    EXPECT_EQ(slopeLength(*findNo(session().pBas, 2)), 13);
    EXPECT_EQ(memory.placeFor(1, 200, 100).zoom, 12);
}

struct StepDragCase {
    const char* name;
    char key;
    PointerButton button;
    bool space;
};

void PrintTo(const StepDragCase& c, std::ostream* os) { *os << c.name; }

class LargePlacingDrag : public LargePlacingTest, public ::testing::WithParamInterface<StepDragCase> {};

TEST_P(LargePlacingDrag, ADragPansDuringTheStepAndConfirmsNothing)
{
    const StepDragCase& c = GetParam();
    largeAt(8);
    const std::string before = "Förstoring 8x  ";
    std::string left;
    int pansLeft = 0;
    runLarge({{textEvent(static_cast<unsigned char>(c.key))}, dragBy({400, 300}, -80, 40, c.button, c.space), {ESC}, {F4}},
             [&](int stage) {
                 if (stage == 1) left = statusLeft();
                 if (stage == 1) pansLeft = static_cast<int>(place.originX - session().originX);
             });
    EXPECT_EQ(pansLeft, 80) << "the course followed the drag";
    EXPECT_EQ(memory.placeFor(1, 200, 100).originY, place.originY + 40);
    EXPECT_EQ(left.rfind(before, 0), 0u) << "the step still runs: " << left;
    EXPECT_EQ(kinds(), (std::vector<int>{ID_BASE})) << "Esc cancelled the step the drag left running";
}

const StepDragCase STEP_DRAG_CASES[] = {
    {"MiddleInAPointStep", '2', PointerButton::Middle, false},
    {"SpaceLeftInAPointStep", '2', PointerButton::Left, true},
    {"MiddleInALengthStep", '4', PointerButton::Middle, false},
    {"SpaceLeftInADirectionStep", '1', PointerButton::Left, true},
};

INSTANTIATE_TEST_SUITE_P(Drags, LargePlacingDrag, ::testing::ValuesIn(STEP_DRAG_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LargePlacingTest, SpaceAloneTogglesAWallEndAndSpaceHeldForAPanLeavesItAsItWas)
{
    largeAt(8);
    std::vector<int> flags;
    // A tap toggles end 1 free, a second one back and, after an arrow, a
    // third free again; then Space held (toggling as it goes down) for a
    // pan: the end stays as the taps left it.
    runLarge({{textEvent('3'), textEvent(' ')},
              {textEvent(' '), keyEvent(KEY_EXTENDED, SCAN_RIGHT), textEvent(' '), textEvent(' ')},
              dragBy({400, 300}, 64, 0, PointerButton::Left, true),
              {ENTER, ENTER},
              {F4}},
             [&](int) { flags.push_back(wallEndPoint1(*findNo(session().pBas, 2))); });
    ASSERT_GE(flags.size(), 3u);
    EXPECT_EQ(flags[0], 1) << "Space alone toggles";
    EXPECT_EQ(flags[1], 0) << "the Space held for the pan toggled it as it went down";
    EXPECT_EQ(flags[2], 1) << "the Space held for the pan toggles nothing";
    EXPECT_EQ(memory.placeFor(1, 200, 100).originX, place.originX + 64);
    EXPECT_EQ(wallEndPoint1(*findNo(session().pBas, 2)), 1);
    // The course followed the pointer, so end 1 is still the unit it was
    // dragged from; the drag confirmed nothing (two Enters end the wall).
    const UnitPoint grabbed =
        unitAt({8, static_cast<int>(place.originX), static_cast<int>(place.originY)}, 400, 300);
    EXPECT_EQ(wallX1(*findNo(session().pBas, 2)), grabbed.x);
    EXPECT_EQ(wallY1(*findNo(session().pBas, 2)), grabbed.y);
    EXPECT_EQ(kinds(), (std::vector<int>{ID_BASE, ID_WALL}));
}


// Back at the menu bar after a step in the large view, a point step keeps
// its course view: the wheel, Ctrl+wheel, a middle drag and Ctrl+0 move
// nothing, and the point is the unit under the pointer there.
TEST_F(LargePlacingTest, AfterTheLargeViewAPointStepAtTheMenuBarMovesNoView)
{
    largeAt(8);
    runLarge({{textEvent('2'), ENTER}, {F4}});
    ASSERT_FALSE(session().largeView);
    const int zoom = session().zoom, originX = session().originX, originY = session().originY;
    const Spot at = unitSpot(30, 20);
    pushEventStages({Events{moveTo(at), wheelAt(at, 2), ctrlWheel(at, 1), ctrlKey('0')} +
                         dragBy(at, 40, 0, PointerButton::Middle, false) + Events{moveTo(at), ENTER, ENTER}},
                    nullptr);
    runCommand(session(), document(), Command::PlaceWall);
    EXPECT_EQ(session().zoom, zoom);
    EXPECT_EQ(session().originX, originX);
    EXPECT_EQ(session().originY, originY);
    EXPECT_EQ(slotsOf(findNo(session().pBas, 3)), (Slots{30, 20, 30, 20, 0, 0, 0}));
}

}  // namespace

}  // namespace qxl
