// The step prompts with a pointer steer: the wheel on directions and
// lengths, clicks as Enter and Esc, the point on the unit under the pointer,
// and the raster-to-unit mapping itself.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "tests/support/editor_fixture.h"
#include "toolkit/headless.h"
#include "toolkit/pointer_steer.h"
#include "toolkit/prompts.h"
#include "toolkit/step_input.h"

namespace qxl {

namespace {

constexpr PromptBounds COURSE{94, 62};  // lengths stop at 95

class StepInputTest : public ::testing::Test {
protected:
    void SetUp() override { resetEditor(); }
    void TearDown() override { EXPECT_EQ(pendingKeys(), 0u) << "the prompt did not read exactly its events"; }

    PointerSteer steer;
    EventHooks hooks;
    void steerWith(bool clicks, bool wheel, bool point)
    {
        steer.clicks = clicks;
        steer.wheel = wheel;
        steer.point = point;
        // Units of 3 x 3 pixels; unit (0, 0) has its top-left pixel at (100, 200).
        steer.area = {50, 20, 400, 300};
        steer.grid = {3, 100, 200};
        hooks.steer = &steer;
    }
};

TEST_F(StepInputTest, TheWheelStepsALengthAsPlusAndMinusDo)
{
    steerWith(true, true, false);
    const struct {
        int start, steps;
        bool shift;
        int want;
    } cases[] = {
        {10, 1, false, 11},   {10, 1, true, 20},       {10, -1, true, 0},     {10, 3, false, 13},
        {90, 1, true, 95},    {95, 1, false, 95},      {0, -1, false, 0},     {10, INT_MIN, true, 0},
        {10, INT_MAX, true, 95}, {200, 1, false, 200},  // a foreign value above the top: + refused as by key
        {200, -1, false, 199},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.steps << (c.shift ? " with Shift" : ""));
        std::int16_t len = static_cast<std::int16_t>(c.start);
        pushEvent(wheelEvent(10, 10, c.steps, c.shift));
        EXPECT_FALSE(getLength(hooks, COURSE, &len));
        EXPECT_EQ(len, c.want);
    }
}

TEST_F(StepInputTest, TheWheelTurnsTheDirectionAQuarterPerStep)
{
    steerWith(true, true, false);
    const struct {
        int start, steps;
        bool shift;
        int want;
    } cases[] = {
        {0, 1, false, 1}, {3, 1, false, 0}, {0, -1, false, 3}, {2, -2, false, 0},
        {1, 1, true, 2},  // Shift does not make ten quarter turns
        {0, 5, false, 1}, {7, 1, false, 0}, {-1, 1, false, 0}, {0, INT_MIN, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.steps);
        std::int16_t dir = static_cast<std::int16_t>(c.start);
        pushEvent(wheelEvent(10, 10, c.steps, c.shift));
        EXPECT_FALSE(getDir(hooks, &dir));
        EXPECT_EQ(dir, c.want);
    }
}

// A steer without the wheel, and the point prompts, pass wheel steps over.
TEST_F(StepInputTest, TheWheelCountsOnlyWhereTheSteerAllowsIt)
{
    steerWith(true, false, true);
    std::int16_t len = 10, dir = 1, x = 5, y = 5;
    pushEvent(wheelEvent(10, 10, 1));
    pushEvent(keyEvent(KEY_ENTER));
    EXPECT_TRUE(getLength(hooks, COURSE, &len));
    pushEvent(wheelEvent(10, 10, 1));
    pushEvent(keyEvent(KEY_ENTER));
    EXPECT_TRUE(getDir(hooks, &dir));
    steerWith(true, true, true);
    pushEvent(wheelEvent(150, 150, 1));
    pushEvent(keyEvent(KEY_ENTER));
    EXPECT_TRUE(getCoords(hooks, COURSE, &x, &y));
    EXPECT_EQ(len, 10);
    EXPECT_EQ(dir, 1);
    EXPECT_EQ(x, 5);
}

TEST_F(StepInputTest, AClickConfirmsWhereItPointsAndARightClickIsEsc)
{
    steerWith(true, false, true);
    std::int16_t x = 5, y = 5, flag = 0;
    // Right click: Esc, which a point prompt passes over; a click off the
    // area confirms without moving.
    pushEvent(pointerEvent(InputKind::PointerPress, 120, 150, PointerButton::Right));
    pushEvent(pointerEvent(InputKind::PointerPress, 420, 150, PointerButton::Left));
    EXPECT_TRUE(getCoords(hooks, COURSE, &x, &y));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 5);
    // Pixel (121, 150) lies in unit (7, 17); the middle button does nothing.
    pushEvent(pointerEvent(InputKind::PointerPress, 121, 150, PointerButton::Middle));
    pushEvent(pointerEvent(InputKind::PointerPress, 121, 150, PointerButton::Left));
    EXPECT_TRUE(getCoords(hooks, COURSE, &x, &y, &flag));
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 17);
    EXPECT_EQ(flag, 0);
    // Without clicks in the steer a press is passed over.
    steerWith(false, false, true);
    pushEvent(pointerEvent(InputKind::PointerPress, 130, 150, PointerButton::Left));
    pushEvent(keyEvent(KEY_ENTER));
    EXPECT_TRUE(getCoords(hooks, COURSE, &x, &y));
    EXPECT_EQ(x, 7);
}

// A move returns only when it puts the point on another unit; off the area,
// or within the same unit, the prompt goes on waiting.
TEST_F(StepInputTest, AMoveReturnsOnlyWhenThePointChanges)
{
    steerWith(true, false, true);
    std::int16_t x = 0, y = 0;
    pushEvent(pointerEvent(InputKind::PointerMove, 100, 202));  // unit (0, 0): no change
    pushEvent(pointerEvent(InputKind::PointerMove, 30, 150));   // off the area
    pushEvent(pointerEvent(InputKind::PointerMove, 102, 199));  // unit (0, 1)
    EXPECT_FALSE(getCoords(hooks, COURSE, &x, &y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(headlessPointerShape(), PointerShape::Crosshair);
    // Beyond the course within the area: the nearest border.
    pushEvent(pointerEvent(InputKind::PointerMove, 400, 20));
    EXPECT_FALSE(getCoords(hooks, COURSE, &x, &y));
    EXPECT_EQ(x, 94);
    EXPECT_EQ(y, 60);
    pushEvent(pointerEvent(InputKind::PointerMove, 30, 150));
    pushEvent(keyEvent(KEY_ENTER));
    EXPECT_TRUE(getCoords(hooks, COURSE, &x, &y));
    EXPECT_EQ(headlessPointerShape(), PointerShape::Arrow) << "off the area";
    showPointerShape(nullptr);
    EXPECT_EQ(headlessPointerShape(), PointerShape::Arrow);
}

TEST(UnitAtTest, EveryPixelOfABlockGivesItsUnitAndNoInputOverflows)
{
    const UnitGrid grid{3, 100, 200};
    const struct {
        int x, y;
        long ux, uy;
    } cases[] = {
        {100, 200, 0, 0}, {102, 202, 0, 0}, {103, 199, 1, 1},   {99, 203, -1, -1},
        {97, 197, -1, 1}, {0, 0, -34, 67},  {INT_MAX, INT_MIN, 715827849, 715827950},
        {INT_MIN, INT_MAX, -715827916, -715827815},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        UnitPoint u = unitAt(grid, c.x, c.y);
        EXPECT_EQ(u.x, c.ux);
        EXPECT_EQ(u.y, c.uy);
    }
    UnitPoint u = unitAt({0, 10, 10}, 12, 7);
    EXPECT_EQ(u.x, 2) << "a zoom below 1 counts as 1";
    EXPECT_EQ(u.y, 3);
}

}  // namespace

}  // namespace qxl
