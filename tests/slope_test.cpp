// The slope lookup: which points lie on a course's slope and how high the
// ground is there.
#include <gtest/gtest.h>

#include <climits>

#include "model/course_list.h"
#include "model/project.h"
#include "model/slope.h"
#include "tests/support/drawn_course.h"

namespace qxl {

namespace {

class SlopeTest : public ::testing::Test {
protected:
    void SetUp() override { startDrawnCourse(200, 100, 2); }
    void TearDown() override { project().clear(); }
};

struct SlopeCase {
    int x0, y0, length, width, height;
    long x, y;
    int expected;
};

TEST_F(SlopeTest, CoursesWithoutASlopeAreFlatEverywhere)
{
    addDrawnRecord(ID_WALL, {40, 20, 70, 30});
    addDrawnRecord(ID_HOLE, {0, 0, 0, 40, 20});
    for (long x : {-1L, 0L, 40L, 55L, 200L})
        for (long y : {-1L, 0L, 20L, 100L}) EXPECT_EQ(slopeHeightAt(x, y, session().pBas), -1) << x << "," << y;
    EXPECT_EQ(slopeHeightAt(0, 0, nullptr), -1);
    EXPECT_EQ(findSlope(session().pBas).record, nullptr);
    EXPECT_EQ(slopeHeightAt(0, 0, findSlope(session().pBas)), -1);
}

TEST_F(SlopeTest, HeightsInsideOnTheBorderAndOutside)
{
    const SlopeCase cases[] = {
        // x0 y0  len wid hgt   point      height
        {40, 20, 30, 10, 15, 40, 20, 0},   // fixed corner: ground level
        {40, 20, 30, 10, 15, 55, 25, 7},   // 7.5 truncated
        {40, 20, 30, 10, 15, 70, 30, 15},  // far corner
        {40, 20, 30, 10, 15, 40, 30, 0},   // corner (x0, y0 + width)
        {40, 20, 30, 10, 15, 70, 20, 15},  // corner (x0 + length, y0)
        {40, 20, 30, 10, 15, 39, 25, -1},
        {40, 20, 30, 10, 15, 71, 25, -1},
        {40, 20, 30, 10, 15, 50, 19, -1},
        {40, 20, 30, 10, 15, 50, 31, -1},
        // The quotient 59/7 is rounded to 64 bits before the product, which
        // then lands just below 59 (53-bit arithmetic would give 59).
        {0, 0, 7, 5, 59, 7, 3, 58},
        {0, 0, 7, 5, 59, 6, 3, 50},
        // Length 0: only the line x = x0, at ground level.
        {10, 10, 0, 5, 9, 10, 10, 0},
        {10, 10, 0, 5, 9, 10, 15, 0},
        {10, 10, 0, 5, 9, 11, 12, -1},
        {10, 10, 0, 5, 9, 9, 12, -1},
        {10, 10, 0, 5, 9, 10, 16, -1},
        // Height 0: flat, yet on the slope.
        {10, 10, 20, 5, 0, 25, 12, 0},
        {10, 10, 20, 5, 0, 31, 12, -1},
        // Width 0: only the line y = y0.
        {10, 10, 20, 0, 10, 20, 10, 5},
        {10, 10, 20, 0, 10, 20, 11, -1},
        // Negative extents (only a foreign file holds them) cover nothing.
        {10, 10, -5, 5, 3, 8, 12, -1},
        {10, 10, -5, 5, 3, 10, 12, -1},
        {10, 10, 5, -5, 3, 12, 8, -1},
        // Values at the ends of the 16-bit range do not wrap.
        {32767, 32767, 32767, 32767, 32767, 65534, 65534, 32767},
        {32767, 32767, 32767, 32767, 32767, 49150, 40000, 16383},
        {-32768, -32768, 32767, 1, 32767, -1, -32768, 32767},
        {-32768, -32768, 32767, 1, 32767, 0, -32768, -1},
    };
    for (const SlopeCase& c : cases) {
        startDrawnCourse(200, 100, 2);
        addDrawnRecord(ID_SLOPE, {c.x0, c.y0, c.length, c.width, c.height});
        EXPECT_EQ(slopeHeightAt(c.x, c.y, session().pBas), c.expected)
            << "slope (" << c.x0 << "," << c.y0 << ") " << c.length << "x" << c.width << " h" << c.height
            << " at (" << c.x << "," << c.y << ")";
        EXPECT_EQ(slopeHeightAt(c.x, c.y, findSlope(session().pBas)), c.expected) << "found once, at (" << c.x << "," << c.y << ")";
    }
}

TEST_F(SlopeTest, TheFirstSlopeOfTheListCountsAndTheLookupChangesNothing)
{
    element* first = addDrawnRecord(ID_SLOPE, {0, 0, 10, 10, 10});
    addDrawnRecord(ID_SLOPE, {50, 50, 10, 10, 5});
    EXPECT_EQ(slopeHeightAt(5, 5, session().pBas), 5);
    EXPECT_EQ(slopeHeightAt(55, 55, session().pBas), -1);
    // The lookup starts where it is told: from the second slope's record on,
    // that slope is the first.
    EXPECT_EQ(slopeHeightAt(55, 55, first->pNext), 2);
    EXPECT_EQ(findSlope(session().pBas).record, first);
    EXPECT_EQ(findSlope(first->pNext).record, first->pNext);
    EXPECT_EQ(first->coords[4], 10);
    EXPECT_EQ(countElements(session().pBas), 3);
}

TEST_F(SlopeTest, FarPointsAreOffTheSlope)
{
    addDrawnRecord(ID_SLOPE, {0, 0, 32767, 32767, 32767});
    EXPECT_EQ(slopeHeightAt(LONG_MAX, 0, session().pBas), -1);
    EXPECT_EQ(slopeHeightAt(LONG_MIN, 0, session().pBas), -1);
    EXPECT_EQ(slopeHeightAt(0, LONG_MAX, session().pBas), -1);
}

}  // namespace

}  // namespace qxl
