// The placing commands (start plate, hole, wall, slope), "Ändra element" and
// "Ta bort element", driven through the command handler with key scripts.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/commands/command_handler.h"
#include "editor/document/course_cursor.h"
#include "editor/views/element_list.h"
#include "editor/commands/menu.h"
#include "editor/commands/placing.h"
#include "model/course_list.h"
#include "model/project.h"
#include "tests/support/editing_fixture.h"
#include "tests/support/input_noise.h"
#include "tests/support/keys.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"

namespace qxl {

namespace {

using Slots = std::array<std::int16_t, ELEMENT_SLOTS>;

class PlacingTest : public EditingTest {};

// ---------------------------------------------------------------------------
// Every step confirmed at once: the new record keeps its defaults, each step
// shows its instruction (and the wall its second line), and afterwards only
// the title is left in the prompt area.

struct DefaultsCase {
    const char* name;
    Command val;
    int width, height;
    int id;
    Slots slots;  // the slots the kind uses; the others stay 0
    const char* title;
    std::vector<std::string> instructions;
    const char* second;  // second instruction line of every step
    const char* listed;  // its line in the element list afterwards
};

void PrintTo(const DefaultsCase& c, std::ostream* os) { *os << c.name; }

class PlacingDefaults : public EditingTest, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(PlacingDefaults, EnterAtEveryStepKeepsTheDefaults)
{
    const DefaultsCase& c = GetParam();
    makeCourse(c.width, c.height);
    // Start with no key, then one Enter per step: the command pauses before
    // each step's first key, so each pause shows that step.
    std::vector<std::string> script(c.instructions.size() + 1, K_ENTER);
    script[0] = "";
    std::vector<Pause> pauses = run(c.val, nullptr, script);

    ASSERT_EQ(kinds(), (std::vector<int>{ID_BASE, c.id}));
    EXPECT_EQ(lastElement(session().pBas), session().pBas->pNext);
    EXPECT_EQ(lastElement(session().pBas)->pNext, nullptr);
    EXPECT_EQ(session().pTemp, lastElement(session().pBas));
    EXPECT_EQ(slotsOf(lastElement(session().pBas)), c.slots);

    ASSERT_EQ(pauses.size(), c.instructions.size());
    for (std::size_t i = 0; i < pauses.size(); i++) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        EXPECT_EQ(pauses[i].area.title, c.title);
        EXPECT_EQ(pauses[i].area.prompt, c.instructions[i]);
        EXPECT_EQ(pauses[i].area.second, c.second);
    }
    PromptArea after = readPromptArea();
    EXPECT_EQ(after.title, c.title);
    EXPECT_EQ(after.prompt, "");
    EXPECT_EQ(after.second, "");

    // The main loop's repaint lists the new element after the base.
    drawEditorScreen(courseView(session()), session().pBas);
    EXPECT_EQ(listedLine(1), c.listed);
}

const DefaultsCase DEFAULTS_CASES[] = {
    {"StartPlateSmall", Command::PlaceStartPlate, 94, 62, ID_STARTPLATE, {0, 47, 31, 0, 0, 10, 10}, "Startplattan",
     {"Riktning:  Piltangenterna, ENTER", "Placering:  Piltangenterna, ENTER",
      "Övre/högra sidan: +/-, ENTER", "Undre/vänstra sidan: +/-, ENTER"},
     "", "Startplatta (0°, x: 47, y: 31, sida 1: 10, sida 2: 10)"},
    {"StartPlateWide", Command::PlaceStartPlate, 200, 100, ID_STARTPLATE, {0, 100, 50, 0, 0, 10, 10},
     "Startplattan",
     {"Riktning:  Piltangenterna, ENTER", "Placering:  Piltangenterna, ENTER",
      "Övre/högra sidan: +/-, ENTER", "Undre/vänstra sidan: +/-, ENTER"},
     "", "Startplatta (0°, x: 100, y: 50, sida 1: 10, sida 2: 10)"},
    {"Hole", Command::PlaceHole, 200, 100, ID_HOLE, {0, 0, 0, 100, 50, 0, 0}, "Hål",
     {"Placering:  Piltangenterna, ENTER"}, "", "Hål (x: 100, y: 50)"},
    // A fresh course puts the next wall's start in its middle.
    {"Wall", Command::PlaceWall, 94, 62, ID_WALL, {47, 31, 47, 31, 0, 0, 0}, "Vägg",
     {"Koordinater (1):  Piltangenterna, ENTER", "Koordinater (2):  Piltangenterna, ENTER"},
     "(Mellanslag: växla om ändpunkt)", "Vägg (x1: 47, y1: 31; x2: 47, y2 31)"},
    {"Slope", Command::PlaceSlope, 200, 100, ID_SLOPE, {100, 50, 0, 0, 0, 0, 0}, "Backe",
     {"Fixpunkt:  Piltangenterna, ENTER", "Längd:  +/-, ENTER", "Bredd:  +/-, ENTER",
      "Höjd: +/-, ENTER"},
     "", "Backe (x: 100, y: 50, längd: 0, bredd: 0, höjd: 0)"},
};

INSTANTIATE_TEST_SUITE_P(NewElements, PlacingDefaults, ::testing::ValuesIn(DEFAULTS_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Keys reach the slot of their step, within the prompts' bounds (Esc, which
// cancels, is tested in placing_cancel_test.cpp).

struct KeysCase {
    const char* name;
    Command val;
    std::string keys;
    Slots slots;
};

void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.name; }

class PlacingKeys : public EditingTest, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(PlacingKeys, EachStepChangesItsOwnSlots)
{
    const KeysCase& c = GetParam();
    run(c.val, nullptr, {c.keys});
    ASSERT_EQ(kinds().size(), 2u);
    EXPECT_EQ(slotsOf(lastElement(session().pBas)), c.slots);
}

const KeysCase KEYS_CASES[] = {
    {"StartPlate", Command::PlaceStartPlate,
     K_LEFT + K_UP + K_ENTER +                                // direction: last arrow wins
         times(3, K_RIGHT) + times(2, K_DOWN) + K_ENTER +     // ball at (50, 29)
         "++" + K_ENTER +                                     // side 1: 12
         times(11, "-") + K_ENTER,                            // side 2 stops at 0
     {1, 50, 29, 0, 0, 12, 0}},
    {"HoleStopsAtTheBorders", Command::PlaceHole, times(60, K_LEFT) + times(40, K_UP) + K_ENTER,
     {0, 0, 0, 0, 62, 0, 0}},
    // On a 94 x 62 course a length stops one past the larger dimension.
    {"SlopeLengthStopsAt95", Command::PlaceSlope,
     K_ENTER + times(100, "+") + K_ENTER + "+++-" + K_ENTER + "-" + K_ENTER,
     {47, 31, 95, 2, 0, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Steps, PlacingKeys, ::testing::ValuesIn(KEYS_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// After every key the course is drawn again with the element under edit in
// light blue, so it moves or grows with the keys.

struct FollowCase {
    const char* name;
    Command val;
    std::string toStep, keys, rest;  // keys before the step, in it, and after
    int dLeft, dTop, dRight, dBottom;  // how the light blue box moves, in pixels
};

void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }

class PlacingFollows : public EditingTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(PlacingFollows, TheHighlightFollowsEveryKey)
{
    const FollowCase& c = GetParam();
    ASSERT_EQ(session().zoom, 4);
    std::vector<Pause> pauses = run(c.val, nullptr, {c.toStep, c.keys, c.rest});
    ASSERT_EQ(pauses.size(), 2u);
    const Box& before = pauses[0].highlighted;
    const Box& after = pauses[1].highlighted;
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(after.left - before.left, c.dLeft);
    EXPECT_EQ(after.top - before.top, c.dTop);
    EXPECT_EQ(after.right - before.right, c.dRight);
    EXPECT_EQ(after.bottom - before.bottom, c.dBottom);
}

const FollowCase FOLLOW_CASES[] = {
    {"HoleMoves", Command::PlaceHole, "", times(3, K_RIGHT), K_ENTER, 12, 0, 12, 0},
    {"StartPlateMoves", Command::PlaceStartPlate, K_ENTER, times(2, K_UP), times(3, K_ENTER), 0, -8, 0, -8},
    {"StartPlateUpperSideGrows", Command::PlaceStartPlate, K_ENTER + K_ENTER, "++", K_ENTER + K_ENTER, 0, -8, 0, 0},
    {"SlopeGrowsInLength", Command::PlaceSlope, K_ENTER, "+++", times(3, K_ENTER), 0, 0, 12, 0},
    {"SlopeRisesWithHeight", Command::PlaceSlope, times(3, K_ENTER), "++", K_ENTER, 0, -8, 0, 0},
    {"NewWallPointFollowsEndOne", Command::PlaceWall, "", times(2, K_DOWN), K_ENTER + K_ENTER, 0, 8, 0, 8},
    {"WallStretchesWithEndTwo", Command::PlaceWall, K_ENTER, times(5, K_LEFT), K_ENTER, -20, 0, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Keys, PlacingFollows, ::testing::ValuesIn(FOLLOW_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Walls.

TEST_F(PlacingTest, NewWallIsAPointWhileEndOneMovesAndEndTwoStartsThere)
{
    std::vector<Pause> pauses =
        run(Command::PlaceWall, nullptr, {times(3, K_RIGHT), K_ENTER, K_UP + K_ENTER});
    ASSERT_EQ(pauses.size(), 2u);
    // After three moves of end 1 the wall is still a single point.
    EXPECT_EQ(pauses[0].temp, (Slots{50, 31, 50, 31, 0, 0, 0}));
    // End 2 is placed from where end 1 was left.
    EXPECT_EQ(pauses[1].area.prompt, "Koordinater (2):  Piltangenterna, ENTER");
    EXPECT_EQ(pauses[1].temp, (Slots{50, 31, 50, 31, 0, 0, 0}));
    EXPECT_EQ(slotsOf(lastElement(session().pBas)), (Slots{50, 31, 50, 32, 0, 0, 0}));
    EXPECT_EQ(session().nextWallX, 50);
    EXPECT_EQ(session().nextWallY, 32);
}

TEST_F(PlacingTest, ADirectionAndSidesCanBeTyped)
{
    // 180 degrees, the ball where it starts, sides typed; a side beyond its
    // limit (one above the larger course side) is brought to it and shown,
    // and a second Enter takes it.
    std::vector<Pause> pauses = run(Command::PlaceStartPlate, nullptr, {"180" + K_ENTER, K_ENTER + "13" + K_ENTER + "999" + K_ENTER, K_ENTER});
    ASSERT_EQ(pauses.size(), 2u);
    EXPECT_EQ(pauses[0].temp[0], 2) << "the direction is set when Enter ends the typed field";
    EXPECT_EQ(pauses[1].area.value, "sida 2: 95");
    EXPECT_EQ(slotsOf(lastElement(session().pBas)), (Slots{2, 47, 31, 0, 0, 13, 95}));
}

TEST_F(PlacingTest, WallsChainAndAChangedWallKeepsEndTwo)
{
    // (10, 10) to (30, 10), from the middle (47, 31).
    run(Command::PlaceWall, nullptr,
        {times(37, K_LEFT) + times(21, K_DOWN) + K_ENTER + times(20, K_RIGHT) + K_ENTER});
    element* first = lastElement(currentCourse());
    ASSERT_EQ(slotsOf(first), (Slots{10, 10, 30, 10, 0, 0, 0}));

    // The next wall starts at (30, 10); its end 2 goes to (30, 15).
    std::vector<Pause> pauses = run(Command::PlaceWall, nullptr, {"", K_ENTER + times(5, K_UP) + K_ENTER});
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(pauses[0].temp, (Slots{30, 10, 30, 10, 0, 0, 0}));
    EXPECT_EQ(slotsOf(lastElement(session().pBas)), (Slots{30, 10, 30, 15, 0, 0, 0}));
    EXPECT_EQ(session().nextWallY, 15);

    // Changing the first wall: end 1 to (5, 5) while end 2 stays.
    element* second = lastElement(currentCourse());
    pauses = run(Command::PlaceWall, first, {times(5, K_LEFT) + times(5, K_DOWN), K_ENTER + K_ENTER});
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(pauses[0].temp, (Slots{5, 5, 30, 10, 0, 0, 0}));
    EXPECT_EQ(slotsOf(first), (Slots{5, 5, 30, 10, 0, 0, 0}));
    EXPECT_EQ(lastElement(session().pBas), second) << "a changed wall stays where it is in the list";
    EXPECT_EQ(kinds().size(), 3u);
    EXPECT_EQ(session().nextWallX, 30);
    EXPECT_EQ(session().nextWallY, 10);
}

struct FlagCase {
    std::string end1Keys, end2Keys;
    int flag1, flag2;
};

class WallFlags : public EditingTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(WallFlags, SpaceTogglesTheFlagOfTheEndBeingPlaced)
{
    const FlagCase& c = GetParam();
    run(Command::PlaceWall, nullptr, {c.end1Keys + K_ENTER + c.end2Keys + K_ENTER});
    EXPECT_EQ(lastElement(session().pBas)->coords[4], c.flag1);
    EXPECT_EQ(lastElement(session().pBas)->coords[5], c.flag2);
}

INSTANTIATE_TEST_SUITE_P(Toggles, WallFlags,
                         ::testing::Values(FlagCase{K_SPACE + K_SPACE, "", 0, 0},
                                           FlagCase{"", K_SPACE, 0, 1},
                                           FlagCase{K_SPACE, K_RIGHT + K_SPACE + K_SPACE, 1, 0}));

// ---------------------------------------------------------------------------
// "Ändra element": walking the list.

class ChangeTest : public EditingTest {
protected:
    // Base, start plate, hole and wall: four entries.
    void SetUp() override
    {
        EditingTest::SetUp();
        plate = addRecord(ID_STARTPLATE, {0, 20, 20, 0, 0, 10, 10});
        hole = addRecord(ID_HOLE, {0, 0, 0, 70, 40});
        wall = addRecord(ID_WALL, {10, 10, 30, 10, 0, 0});
    }
    element* plate = nullptr;
    element* hole = nullptr;
    element* wall = nullptr;
};

struct SelectCase {
    const char* name;
    std::string selectKeys;  // up to and including Enter
    int entry;               // the entry whose command must run
    const char* title;       // the title (or size dialog text) it shows
    int steps;               // the number of Enters that command takes
};

void PrintTo(const SelectCase& c, std::ostream* os) { *os << c.name; }

class ChangeSelection : public ChangeTest, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(ChangeSelection, EnterRerunsTheCommandOfTheChosenEntry)
{
    const SelectCase& c = GetParam();
    std::vector<Slots> before;
    for (element* e = currentCourse(); e != nullptr; e = e->pNext) before.push_back(slotsOf(e));
    element* chosen = findNo(currentCourse(), c.entry);

    // The chosen command pauses at its first prompt; then Enter at every
    // step.
    std::vector<Pause> pauses = run(Command::ChangeElement, nullptr, {c.selectKeys, times(c.steps, K_ENTER)});
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(session().pTemp, chosen);
    const std::string shown = c.entry == 1 ? pauses[0].area.prompt : pauses[0].area.title;
    EXPECT_EQ(shown, c.title);
    // Confirming at once changes nothing and adds nothing.
    ASSERT_EQ(kinds(), (std::vector<int>{ID_BASE, ID_STARTPLATE, ID_HOLE, ID_WALL}));
    std::size_t i = 0;
    for (element* e = currentCourse(); e != nullptr; e = e->pNext) EXPECT_EQ(slotsOf(e), before[i++]);
    EXPECT_EQ(lastElement(session().pBas), wall);
}

const SelectCase SELECT_CASES[] = {
    {"BaseOpensTheSizeDialog", K_ENTER, 1, "Fönsterstorlek (X och Y):  Piltangenterna, ENTER", 1},
    {"UpFromTheFirstWrapsToTheLast", K_UP + K_ENTER, 4, "Vägg", 2},
    {"DownFromTheLastWrapsToTheFirst", K_UP + K_DOWN + K_ENTER, 1,
     "Fönsterstorlek (X och Y):  Piltangenterna, ENTER", 1},
    {"OtherKeysOnlyRedraw", K_DOWN + K_DOWN + "x" + K_SPACE + K_ENTER, 3, "Hål", 1},
    {"OneDownIsTheStartPlate", K_DOWN + K_ENTER, 2, "Startplattan", 4},
};

INSTANTIATE_TEST_SUITE_P(Entries, ChangeSelection, ::testing::ValuesIn(SELECT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The highlight of the selection, in the list and in the course.
struct HighlightCase {
    const char* name;
    Command val;
    std::vector<std::string> segments;
    std::vector<int> entries;  // the entry highlighted at each pause
};

void PrintTo(const HighlightCase& c, std::ostream* os) { *os << c.name; }

class SelectionHighlight : public ChangeTest, public ::testing::WithParamInterface<HighlightCase> {};

TEST_P(SelectionHighlight, ShowsTheChosenEntryInBothPlaces)
{
    const HighlightCase& c = GetParam();
    drawEditorScreen(courseView(session()), session().pBas);  // the main loop's repaint before the command
    std::vector<Pause> pauses = run(c.val, nullptr, c.segments);
    // What each entry looks like in light blue: the base draws nothing, the
    // start plate its mat and side walls, the hole its ring, the wall its line.
    const Box shapes[] = {Box{0, 0, -1, -1}, unitBox(8, 4, 35, 35), unitBox(67, 37, 72, 42),
                          unitBox(10, 10, 30, 10)};
    ASSERT_EQ(pauses.size(), c.entries.size());
    for (std::size_t i = 0; i < pauses.size(); i++) {
        SCOPED_TRACE("pause " + std::to_string(i));
        const int chosen = c.entries[i];
        for (int j = 0; j < 4; j++)
            EXPECT_EQ(pauses[i].listColor[j], j + 1 == chosen ? LIGHTBLUE : LIGHTGREEN) << "line " << j;
        EXPECT_EQ(pauses[i].highlighted, shapes[chosen - 1]);
    }
}

const HighlightCase HIGHLIGHT_CASES[] = {
    {"ChangeStartsAtTheBase", Command::ChangeElement, {"", K_UP, K_UP, K_DOWN + K_DOWN, K_ESC}, {1, 4, 3, 1}},
    {"RemoveStartsAfterTheBase", Command::RemoveElement, {"", K_UP, K_DOWN, K_DOWN, K_ESC}, {2, 4, 2, 3}},
};

INSTANTIATE_TEST_SUITE_P(Selections, SelectionHighlight, ::testing::ValuesIn(HIGHLIGHT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChangeTest, ChangingEditsTheRecordInPlace)
{
    run(Command::ChangeElement, nullptr, {K_DOWN + K_DOWN + K_ENTER + times(3, K_RIGHT) + K_ENTER});
    EXPECT_EQ(hole->coords[3], 73);
    EXPECT_EQ(hole->coords[4], 40);
    EXPECT_EQ(findNo(session().pBas, 3), hole);
    EXPECT_EQ(kinds().size(), 4u);
}

TEST_F(ChangeTest, EscChangesNothing)
{
    run(Command::ChangeElement, nullptr, {K_DOWN + K_DOWN + K_UP + K_ESC});
    EXPECT_EQ(kinds(), (std::vector<int>{ID_BASE, ID_STARTPLATE, ID_HOLE, ID_WALL}));
    EXPECT_EQ(slotsOf(hole), (Slots{0, 0, 0, 70, 40, 0, 0}));
    EXPECT_EQ(readPromptArea().title, "") << "no command may have run";
}

TEST_F(ChangeTest, StartScreenRecordRerunsTheCourseSettingsOnIt)
{
    element* screen = addRecord(ID_STARTSCREEN, {3, 4, 955, -1, 90});
    // Up to the last entry, then position Enter, and Enter for the three
    // settings: the set ones keep their values, the standard bounce becomes
    // its shown value.
    run(Command::ChangeElement, nullptr, {K_UP + K_ENTER + times(4, K_ENTER)});
    EXPECT_EQ(slotsOf(screen), (Slots{3, 4, 955, 850, 90, 0, 0}));
    EXPECT_EQ(kinds().size(), 5u);
}

// Records of kinds that no command creates (possible only in a foreign
// file) are not changed by anything: the command whose code is id - 1 (load,
// export, quit, ...) must not run.  A command that did run would ask for a
// key the script does not hold.
class ChangeUnknownKind : public ChangeTest, public ::testing::WithParamInterface<int> {};

TEST_P(ChangeUnknownKind, EnterDoesNothing)
{
    element* odd = addRecord(GetParam(), {1, 2, 3, 4, 5, 6, 7});
    run(Command::ChangeElement, nullptr, {K_UP + K_ENTER});
    EXPECT_EQ(session().pTemp, odd);
    EXPECT_EQ(slotsOf(odd), (Slots{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(kinds().size(), 5u);
    EXPECT_FALSE(session().isExit);
    EXPECT_EQ(readPromptArea().prompt, "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChangeUnknownKind, ::testing::Values(5, 11, 12, 14, 21, 22, 23, 24, -1));

// ---------------------------------------------------------------------------
// "Ta bort element".

struct RemoveCase {
    const char* name;
    std::string keys;
    std::vector<int> remainingHoleX;  // coords[3] of the records left after the base
};

void PrintTo(const RemoveCase& c, std::ostream* os) { *os << c.name; }

class RemoveSelection : public EditingTest, public ::testing::WithParamInterface<RemoveCase> {};

// Three holes (as a foreign file could hold them) tell the entries apart by
// their x: entries 2, 3 and 4 hold 2, 3 and 4.
TEST_P(RemoveSelection, RemovesTheChosenEntry)
{
    const RemoveCase& c = GetParam();
    for (int x = 2; x <= 4; x++) addRecord(ID_HOLE, {0, 0, 0, x, 0});
    run(Command::RemoveElement, nullptr, {c.keys});
    std::vector<int> left;
    for (element* e = session().pBas->pNext; e != nullptr; e = e->pNext) left.push_back(e->coords[3]);
    EXPECT_EQ(left, c.remainingHoleX);
    EXPECT_EQ(lastElement(session().pBas), lastElement(session().pBas));
    EXPECT_EQ(lastElement(session().pBas)->pNext, nullptr);
}

const RemoveCase REMOVE_CASES[] = {
    {"FirstHighlightIsEntryTwo", K_ENTER, {3, 4}},
    {"UpFromEntryTwoWrapsToTheLast", K_UP + K_ENTER, {2, 3}},
    {"DownFromTheLastWrapsToEntryTwo", K_UP + K_DOWN + K_ENTER, {3, 4}},
    {"DownOnceIsTheMiddle", K_DOWN + K_ENTER, {2, 4}},
    {"EscRemovesNothing", K_DOWN + K_ESC, {2, 3, 4}},
};

INSTANTIATE_TEST_SUITE_P(Entries, RemoveSelection, ::testing::ValuesIn(REMOVE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlacingTest, RemovingTheLastRecordAppendsTheNextOneAfterItsPredecessor)
{
    addRecord(ID_STARTPLATE, {0, 20, 20, 0, 0, 10, 10});
    element* hole = addRecord(ID_HOLE, {0, 0, 0, 70, 40});
    addRecord(ID_WALL, {10, 10, 30, 10, 0, 0});
    run(Command::RemoveElement, nullptr, {K_UP + K_ENTER});
    EXPECT_EQ(lastElement(session().pBas), hole);
    EXPECT_EQ(hole->pNext, nullptr);

    run(Command::PlaceWall, nullptr, {K_ENTER + K_ENTER});
    EXPECT_EQ(kinds(), (std::vector<int>{ID_BASE, ID_STARTPLATE, ID_HOLE, ID_WALL}));
    EXPECT_EQ(hole->pNext, lastElement(session().pBas));
}

TEST_F(PlacingTest, RemovingAMiddleRecordKeepsTheOrderAndTheLastRecord)
{
    element* plate = addRecord(ID_STARTPLATE, {0, 20, 20, 0, 0, 10, 10});
    addRecord(ID_HOLE, {0, 0, 0, 70, 40});
    element* wall = addRecord(ID_WALL, {10, 10, 30, 10, 0, 0});
    run(Command::RemoveElement, nullptr, {K_DOWN + K_ENTER});
    EXPECT_EQ(lastElement(session().pBas), wall);
    EXPECT_EQ(plate->pNext, wall);

    // The hole can be placed again, and it goes to the end of the list.
    run(Command::PlaceHole, nullptr, {K_ENTER});
    EXPECT_EQ(kinds(), (std::vector<int>{ID_BASE, ID_STARTPLATE, ID_WALL, ID_HOLE}));
    EXPECT_EQ(wall->pNext, lastElement(session().pBas));
}

TEST_F(PlacingTest, ARemovedHoleIsOfferedAgain)
{
    addRecord(ID_STARTPLATE, {0, 20, 20, 0, 0, 10, 10});
    addRecord(ID_HOLE, {0, 0, 0, 70, 40});
    // "Nytt element" opened and its first shown item chosen.
    pushKeys(K_ENTER + K_ENTER);
    EXPECT_EQ(menu(session(), document()), Command::PlaceWall) << "start plate and hole are placed: the menu starts at Vägg";
    run(Command::RemoveElement, nullptr, {K_DOWN + K_ENTER});
    pushKeys(K_ENTER + K_ENTER);
    EXPECT_EQ(menu(session(), document()), Command::PlaceHole);
    EXPECT_EQ(pendingKeys(), 0u);
}

TEST_F(PlacingTest, TheBaseRecordIsNeverRemoved)
{
    // Only the base: the highlight can wrap onto it, and Enter there or on
    // the empty position after it removes nothing.
    for (const std::string& keys : {K_ENTER, K_UP + K_ENTER, K_DOWN + K_ENTER}) {
        SCOPED_TRACE(testing::PrintToString(keys));
        run(Command::RemoveElement, nullptr, {keys});
        EXPECT_EQ(kinds(), (std::vector<int>{ID_BASE}));
        EXPECT_EQ(lastElement(session().pBas), session().pBas);
        EXPECT_EQ(session().pBas->pNext, nullptr);
    }
}

TEST_F(PlacingTest, TheRecordListPassesOverEventsThatAreNoKeystroke)
{
    addRecord(ID_STARTPLATE, {0, 20, 20, 0, 0, 10, 10});
    addRecord(ID_HOLE, {0, 0, 0, 70, 40});
    addRecord(ID_WALL, {10, 10, 30, 10, 0, 0});
    // Clicks and the wheel have their own tests (list_pointer_test.cpp).
    pushKeysAmidNoise(K_DOWN + K_ENTER, false, true, false);
    removeElement(session(), project());
    EXPECT_EQ(kinds(), (std::vector<int>{ID_BASE, ID_STARTPLATE, ID_WALL}));
    EXPECT_EQ(pendingKeys(), 0u);
}

}  // namespace

}  // namespace qxl
