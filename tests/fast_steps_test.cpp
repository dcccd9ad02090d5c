// Shift with an arrow moves ten units, Shift with + or - changes a length by
// ten, in every step that moves a point or changes a length; the limits stay
// where one-unit steps stop.  The value line follows every key.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "editor/commands/command_handler.h"
#include "editor/views/layout.h"
#include "model/course_list.h"
#include "model/project.h"
#include "tests/support/editing_fixture.h"
#include "tests/support/keys.h"

namespace qxl {

namespace {

using Slots = std::array<std::int16_t, ELEMENT_SLOTS>;

const std::string S_RIGHT = K_SHIFT + K_RIGHT;
const std::string S_LEFT = K_SHIFT + K_LEFT;
const std::string S_UP = K_SHIFT + K_UP;
const std::string S_DOWN = K_SHIFT + K_DOWN;
const std::string S_PLUS = K_SHIFT + "+";
const std::string S_MINUS = K_SHIFT + "-";

struct FastCase {
    const char* name;
    Command code;
    std::string keys;
    Slots slots;  // the new record's slots afterwards
};

void PrintTo(const FastCase& c, std::ostream* os) { *os << c.name; }

// A 94 x 62 course: new points start at (47, 31), lengths stop at 95.
class FastSteps : public EditingTest, public ::testing::WithParamInterface<FastCase> {};

TEST_P(FastSteps, TenUnitsAKeyUpToTheLimits)
{
    const FastCase& c = GetParam();
    run(c.code, nullptr, {c.keys});
    ASSERT_EQ(kinds().size(), 2u);
    EXPECT_EQ(slotsOf(lastElement(session().pBas)), c.slots);
}

const FastCase FAST_CASES[] = {
    {"HoleToTheRightBorder", Command::PlaceHole, times(5, S_RIGHT) + K_ENTER, {0, 0, 0, 94, 31, 0, 0}},
    {"HoleToTheLowerBorder", Command::PlaceHole, times(4, S_DOWN) + K_ENTER, {0, 0, 0, 47, 0, 0, 0}},
    {"HoleToTheCorner", Command::PlaceHole, times(5, S_LEFT) + times(4, S_UP) + K_ENTER, {0, 0, 0, 0, 62, 0, 0}},
    {"HoleFastAndSlowMixed", Command::PlaceHole, S_RIGHT + K_RIGHT + S_UP + K_DOWN + K_ENTER, {0, 0, 0, 58, 40, 0, 0}},
    // A length stops one past the larger dimension, and at 0.
    {"SlopeLengthStopsAt95", Command::PlaceSlope,
     K_ENTER + times(10, S_PLUS) + K_ENTER + S_PLUS + S_PLUS + S_MINUS + K_ENTER + S_MINUS + K_ENTER,
     {47, 31, 95, 10, 0, 0, 0}},
    {"StartPlateSides", Command::PlaceStartPlate, K_ENTER + K_ENTER + S_PLUS + "+" + K_ENTER + S_MINUS + S_MINUS + K_ENTER,
     {0, 47, 31, 0, 0, 21, 0}},
    // A new wall's end 2 follows end 1 moved ten at a time.
    {"WallEnds", Command::PlaceWall, S_RIGHT + S_RIGHT + K_ENTER + S_UP + K_ENTER, {67, 31, 67, 41, 0, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Steps, FastSteps, ::testing::ValuesIn(FAST_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditingTest, TheValueLineShowsThePointAndTheLengthAfterEveryKey)
{
    std::vector<Pause> pauses = run(Command::PlaceSlope, nullptr, {"", S_RIGHT, K_UP, K_ENTER, S_PLUS, K_ENTER, "+", K_ENTER, K_ENTER});
    const std::vector<std::string> shown = {"x: 47  y: 31", "x: 57  y: 31", "x: 57  y: 32", "längd: 0",
                                            "längd: 10",    "bredd: 0",     "bredd: 1",     "höjd: 0"};
    ASSERT_EQ(pauses.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); i++) EXPECT_EQ(pauses[i].area.value, shown[i]) << i;
    EXPECT_EQ(readPromptArea().value, "") << "the value line goes with its step";
}

TEST_F(EditingTest, TheDirectionStepShowsDegreesAndTheWallItsEnds)
{
    std::vector<Pause> plate = run(Command::PlaceStartPlate, nullptr, {"", K_DOWN, K_ENTER, K_ENTER, K_ENTER + K_ENTER});
    ASSERT_EQ(plate.size(), 4u);
    EXPECT_EQ(plate[0].area.value, "0°");
    EXPECT_EQ(plate[1].area.value, "270°");
    EXPECT_EQ(plate[2].area.value, "x: 47  y: 31");
    EXPECT_EQ(plate[3].area.value, "sida 1: 10");
    std::vector<Pause> wall = run(Command::PlaceWall, nullptr, {"", S_LEFT, K_ENTER, K_DOWN + K_ENTER});
    ASSERT_EQ(wall.size(), 3u);
    EXPECT_EQ(wall[1].area.value, "x: 37  y: 31");
    EXPECT_EQ(wall[2].area.value, "x: 37  y: 31") << "end 2 starts where end 1 was left";
}

// The course settings and the size dialog step ten at a time too, within
// their own limits.
TEST_F(EditingTest, SettingsAndTheSizeDialogTakeShiftWithinTheirLimits)
{
    run(Command::CourseSettings, nullptr, {times(20, S_RIGHT) + K_ENTER + times(4, S_PLUS) + K_ENTER + S_MINUS + K_ENTER +
                                times(40, S_PLUS) + K_ENTER});
    EXPECT_EQ(slotsOf(lastElement(session().pBas)), (Slots{94, 0, 1000, 840, 359, 0, 0}));

    makeCourse(1010, 370);
    run(Command::ChangeElement, nullptr, {K_ENTER + S_RIGHT + S_UP + S_UP + K_ENTER});
    EXPECT_EQ(session().courseWidth, MaxX - 4) << "the width stops at its cap";
    EXPECT_EQ(session().courseHeight, MaxY / 2 - 4);
    run(Command::ChangeElement, nullptr, {K_ENTER + times(200, S_LEFT) + times(60, S_DOWN) + K_ENTER});
    EXPECT_EQ(session().courseWidth, 94);
    EXPECT_EQ(session().courseHeight, 62);
}

// PageUp and PageDown are the fast step every keyboard layout has: ten up or
// down in every length and value step, stopping where Shift with + or -
// stops, and no move at all in a step that moves a point.
struct PageCase {
    const char* name;
    Command code;
    std::string keys;
    Slots slots;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class PageSteps : public EditingTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageSteps, TenUpOrDownWithinTheLimits)
{
    const PageCase& c = GetParam();
    run(c.code, nullptr, {c.keys});
    EXPECT_EQ(slotsOf(lastElement(session().pBas)), c.slots);
}

const PageCase PAGE_CASES[] = {
    // Length 95 is one past the larger dimension; PageDown stops at 0.
    {"SlopeLengthUpToItsLimit", Command::PlaceSlope,
     K_ENTER + times(11, K_PAGE_UP) + K_ENTER + K_PAGE_UP + K_PAGE_DOWN + K_PAGE_DOWN + K_ENTER + K_PAGE_UP + "-" +
         K_ENTER,
     {47, 31, 95, 0, 9, 0, 0}},
    {"StartPlateSidesMixedWithPlusMinus", Command::PlaceStartPlate,
     K_ENTER + K_ENTER + K_PAGE_UP + "+" + K_ENTER + K_PAGE_UP + K_PAGE_UP + K_PAGE_DOWN + K_ENTER,
     {0, 47, 31, 0, 0, 21, 20}},
    // The point steps take no page keys: the hole stays where it starts.
    {"HoleIgnoresThem", Command::PlaceHole, K_PAGE_UP + K_PAGE_DOWN + K_ENTER, {0, 0, 0, 47, 31, 0, 0}},
    // Rolling energy 97.0 % stops at 100.0 %, bounce 85.0 % goes down by
    // 1.0 % a key to 0, the angle up to 359.
    {"SettingsValues", Command::CourseSettings,
     K_ENTER + times(4, K_PAGE_UP) + K_ENTER + times(86, K_PAGE_DOWN) + K_ENTER + times(40, K_PAGE_UP) + K_ENTER,
     {0, 0, 1000, 0, 359, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Steps, PageSteps, ::testing::ValuesIn(PAGE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace qxl
