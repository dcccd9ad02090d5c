// Moving records by whole units within the course, the rectangle that
// selects what lies inside it, removing several records at once, and the
// clipboard's paste with the kinds a course holds one of.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <set>
#include <utility>
#include <cstdint>
#include <vector>

#include "model/clipboard.h"
#include "model/course_list.h"
#include "model/element_move.h"
#include "model/element_shape.h"
#include "model/records.h"
#include "tests/support/course_builder.h"

namespace qxl {

namespace {

using Slots = std::array<std::int16_t, ELEMENT_SLOTS>;

// Copies every slot, so one comparison covers points, flags and sizes alike, and a slot changed by
// mistake shows up. The record must not be null.
Slots slots(const element* e)
{
    Slots s{};
    for (int i = 0; i < ELEMENT_SLOTS; i++) s[i] = e->coords[i];
    return s;
}

// The borders belong to the course: a point may stand at x 0 to 100 and y 0 to 70.
constexpr MoveBounds COURSE{100, 70};

// Positions count from 1 with the base record as 1, so records[0] is at position 2 and after[0] is
// what it should become. The after list needs an entry for every record, moved or not, because the
// check indexes it in step with the course.
struct MoveCase {
    const char* why;
    std::vector<Rec> records;
    std::vector<int> positions;
    long dx, dy;
    // Each axis is cut separately to what the tightest chosen point allows, and the whole group
    // moves by that. In the group case the hole at (97, 30) has 3 left in x and 40 in y, so 10, 50
    // becomes 3, 40 and the wall goes from (10, 10) to (13, 50).
    long appliedX, appliedY;
    // Only a slope's corner is held to the course: from (60, 20) it stops at (100, 70), though its
    // length of 50 then reaches past the border.
    std::vector<Slots> after;  // records 2.. afterwards
};

TEST(MoveElements, StopsAtTheCourseBorderAndKeepsWhatIsNoPoint)
{
    const MoveCase cases[] = {
        {"a wall inside, flags kept", {{ID_WALL, {10, 10, 20, 30, 1, 0}}}, {2}, 5, -3, 5, -3, {{15, 7, 25, 27, 1, 0, 0}}},
        {"stops at the right border", {{ID_WALL, {90, 10, 95, 30, 0, 1}}}, {2}, 10, 0, 5, 0, {{95, 10, 100, 30, 0, 1, 0}}},
        {"stops at the bottom, both borders included", {{ID_HOLE, {0, 0, 0, 50, 2}}}, {2}, 0, -10, 0, -2, {{0, 0, 0, 50, 0, 0, 0}}},
        {"a group stops as one",
         {{ID_HOLE, {0, 0, 0, 97, 30}}, {ID_WALL, {10, 10, 20, 10, 0, 0}}},
         {2, 3},
         10,
         50,
         3,
         40,
         {{0, 0, 0, 100, 70, 0, 0}, {13, 50, 23, 50, 0, 0, 0}}},
        {"only the chosen records move",
         {{ID_HOLE, {0, 0, 0, 50, 30}}, {ID_WALL, {10, 10, 20, 10, 0, 0}}},
         {3},
         -20,
         0,
         -10,
         0,
         {{0, 0, 0, 50, 30, 0, 0}, {0, 10, 10, 10, 0, 0, 0}}},
        {"a slope keeps its size", {{ID_SLOPE, {60, 20, 50, 30, 9}}}, {2}, 50, 60, 40, 50, {{100, 70, 50, 30, 9, 0, 0}}},
        {"a start plate keeps direction and sides",
         {{ID_STARTPLATE, {3, 20, 20, 7, 8, 11, 12}}},
         {2},
         -30,
         5,
         -20,
         5,
         {{3, 0, 25, 7, 8, 11, 12}}},
        {"a start screen moves by its corner", {{ID_STARTSCREEN, {1, 2, 970, 850, 45}}}, {2}, 3, 4, 3, 4, {{4, 6, 970, 850, 45, 0, 0}}},
        {"a point off the course goes to its border; the rest still move",
         {{ID_HOLE, {0, 0, 0, 150, 30}}, {ID_HOLE, {0, 0, 0, 10, 10}}},
         {2, 3},
         2,
         0,
         2,
         0,
         {{0, 0, 0, 100, 30, 0, 0}, {0, 0, 0, 12, 10, 0, 0}}},
        {"the base record, repeats and positions past the list pass over",
         {{ID_HOLE, {0, 0, 0, 50, 30}}},
         {1, 2, 2, 9},
         1,
         1,
         1,
         1,
         {{0, 0, 0, 51, 31, 0, 0}}},
    };
    for (const MoveCase& c : cases) {
        element* course = buildCourse(6, 8, c.records);
        // Saved because the base record must stay as it is even when position 1 is among the
        // chosen.
        const Slots base = slots(course);
        // A repeated position moves its record once: with {1, 2, 2, 9} and an offset of 1 the hole
        // goes from 50 to 51, not 52.
        UnitOffset applied = moveElements(course, c.positions, c.dx, c.dy, COURSE);
        EXPECT_EQ(applied.dx, c.appliedX) << c.why;
        EXPECT_EQ(applied.dy, c.appliedY) << c.why;
        EXPECT_EQ(slots(course), base) << c.why;
        int i = 0;
        for (const element* e = course->pNext; e != nullptr; e = e->pNext, i++) EXPECT_EQ(slots(e), c.after[i]) << c.why;
        freeList(course);
    }
}

// The units a record's figure covers on a flat course.
std::set<std::pair<long, long>> figure(const element& e)
{
    // A set drops order and repeats, so units shared by two segments count once and figures
    // compare by the ground they cover.
    std::set<std::pair<long, long>> units;
    const ElementShape shape = elementShape(e, CourseSlope{nullptr});
    for (int i = 0; i < shape.count; i++) {
        const UnitSegment& g = shape.segments[i];
        // The longer side gives the number of steps, so no unit along it is skipped: the wall from
        // (10, 5) to (31, 17) takes 21. A single point gives 0 steps; the loop still runs once for
        // it, and its check for 0 avoids a division by zero.
        const long steps = std::max(std::labs(g.x2 - g.x1), std::labs(g.y2 - g.y1));
        for (long k = 0; k <= steps; k++) {
            // Only rows and columns here: every figure below is made of them.
            units.insert({g.x1 + (steps == 0 ? 0 : (g.x2 - g.x1) * k / steps), g.y1 + (steps == 0 ? 0 : (g.y2 - g.y1) * k / steps)});
        }
    }
    return units;
}

// A mirror turns each record over about the middle of the selection: its
// figure afterwards is the mirror image of its figure before (a start plate
// in every direction of play included), and a slope moves with its ground
// still rising towards +x.
TEST(MirrorElements, EachFigureBecomesItsMirrorImage)
{
    const struct {
        const char* what;
        // The plates differ only in direction, 0 to 3. Their sides, 12 and 7, are unequal so that
        // a mirror image with the sides the wrong way round would show.
        Rec record;
    } cases[] = {
        {"plate right", {ID_STARTPLATE, {0, 30, 20, 0, 0, 12, 7}}},
        {"plate up", {ID_STARTPLATE, {1, 30, 20, 0, 0, 12, 7}}},
        {"plate left", {ID_STARTPLATE, {2, 30, 20, 0, 0, 12, 7}}},
        {"plate down", {ID_STARTPLATE, {3, 30, 20, 0, 0, 12, 7}}},
        {"hole", {ID_HOLE, {0, 0, 0, 40, 22}}},
        {"start screen", {ID_STARTSCREEN, {3, 4, -1, -1, -1}}},
        {"wall", {ID_WALL, {10, 5, 31, 17, 1, 0}}},
    };
    for (MirrorAxis axis : {MirrorAxis::LeftRight, MirrorAxis::TopBottom}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (axis == MirrorAxis::LeftRight ? " left-right" : " top-bottom"));
            element* course = buildCourse(6, 8, {c.record});
            const auto before = figure(*course->pNext);
            // These become the figure's extent along the mirrored axis. The image of v is lo + hi
            // - v, which exchanges the two extremes and keeps the figure within the same extent.
            long lo = LONG_MAX, hi = LONG_MIN;
            for (const auto& u : before) {
                const long v = axis == MirrorAxis::LeftRight ? u.first : u.second;
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
            // None of these records is a slope, so the result is false; the next test has the case
            // that gives true.
            EXPECT_FALSE(mirrorElements(course, {2}, axis));
            std::set<std::pair<long, long>> mirrored;
            for (const auto& u : before)
                mirrored.insert(axis == MirrorAxis::LeftRight ? std::make_pair(lo + hi - u.first, u.second)
                                                              : std::make_pair(u.first, lo + hi - u.second));
            EXPECT_EQ(figure(*course->pNext), mirrored);
            if (c.record.id == ID_WALL) {
                // The free end stays with its point.
                const element& w = *course->pNext;
                EXPECT_EQ(wallEndPoint1(w), 1);
                // For x, lo + hi is 10 + 31 = 41, so end 1 goes from 10 to 31; for y it is 22, so
                // end 1 goes from 5 to 17. Exchanging the ends instead would draw the same figure
                // but leave the flag on the wrong point.
                EXPECT_EQ(axis == MirrorAxis::LeftRight ? wallX1(w) : wallY1(w), axis == MirrorAxis::LeftRight ? 31 : 17);
            }
            freeList(course);
        }
    }
}

TEST(MirrorElements, TwoRecordsChangePlacesAndASlopeKeepsItsRise)
{
    // A wall at x 10..20 and a hole around x 60: mirrored left to right
    // about their middle.
    element* course = buildCourse(6, 8, {{ID_WALL, {10, 5, 20, 5}}, {ID_SLOPE, {40, 10, 20, 8, 5}}});
    // The slope runs from 40 to 40 + 20 = 60, so the selection covers 10 to 60 and x becomes 70 -
    // x. The wall's ends 10 and 20 turn into 60 and 50, and the slope's far edge at 60 turns into
    // its new corner at 10.
    EXPECT_TRUE(mirrorElements(course, {2, 3}, MirrorAxis::LeftRight)) << "the value line is told";
    // Mirroring changes records in place and keeps their order, so these pointers still serve
    // after the next call.
    const element* wall = course->pNext;
    const element* slope = wall->pNext;
    // Together they cover x 10..60; the wall goes to 50..60, the slope's
    // rectangle to 10..30 with its length, width and height as they were.
    EXPECT_EQ(slots(wall), (Slots{60, 5, 50, 5, 0, 0, 0}));
    EXPECT_EQ(slots(slope), (Slots{10, 10, 20, 8, 5, 0, 0}));
    // Top to bottom the slope is its own mirror image: nothing to tell.
    EXPECT_FALSE(mirrorElements(course, {3}, MirrorAxis::TopBottom));
    EXPECT_EQ(slots(slope), (Slots{10, 10, 20, 8, 5, 0, 0}));
    // The base record and positions beyond the list are passed over.
    EXPECT_FALSE(mirrorElements(course, {1, 9}, MirrorAxis::LeftRight));
    freeList(course);
}

TEST(MoveWallEnd, MovesOneEndWithinTheCourse)
{
    element* course = buildCourse(6, 8, {{ID_WALL, {10, 10, 90, 60, 1, 1}}, {ID_HOLE, {0, 0, 0, 5, 5}}});
    // The arguments after the course are the position, which end, and the offset. End 2 at (90,
    // 60) has 10 left on both axes, so 30, 30 is cut to 10, 10 while end 1 stays put.
    UnitOffset a = moveWallEnd(course, 2, 2, 30, 30, COURSE);
    EXPECT_EQ(a.dx, 10);
    EXPECT_EQ(a.dy, 10);
    EXPECT_EQ(slots(course->pNext), (Slots{10, 10, 100, 70, 1, 1, 0}));
    // End 1 at x 10 can go no further than x 0, so -11 becomes -10.
    a = moveWallEnd(course, 2, 1, -11, 0, COURSE);
    EXPECT_EQ(a.dx, -10);
    EXPECT_EQ(slots(course->pNext), (Slots{0, 10, 100, 70, 1, 1, 0}));
    a = moveWallEnd(course, 3, 1, 1, 1, COURSE);
    EXPECT_EQ(a.dx, 0) << "no wall there";
    EXPECT_EQ(slots(course->pNext->pNext), (Slots{0, 0, 0, 5, 5, 0, 0}));
    freeList(course);
}

TEST(ElementsInside, EveryPointInsideTheRectangle)
{
    element* course = buildCourse(106, 38,
                                  {
                                      {ID_WALL, {10, 10, 20, 20, 0, 0}},         // 2
                                      {ID_HOLE, {0, 0, 0, 15, 15}},              // 3
                                      {ID_WALL, {10, 10, 40, 20, 0, 0}},         // 4
                                      {ID_STARTPLATE, {0, 30, 30, 0, 0, 5, 5}},  // 5
                                      {ID_SLOPE, {50, 10, 20, 10, 5}},           // 6: far corner 70, 25
                                      {ID_STARTSCREEN, {0, 0, -1, -1, -1}},      // 7: far corner 93, 61
                                  });
    struct Case {
        // Any two opposite corners will do, and the borders count as inside: the second wall ends
        // at x 40 and is chosen by a rectangle that stops at 40.
        long x1, y1, x2, y2;
        std::vector<int> inside;
    };
    const Case cases[] = {
        {10, 10, 20, 20, {2, 3}},
        {20, 20, 10, 10, {2, 3}},  // either corner order
        {10, 10, 39, 20, {2, 3}},  // the second wall's end 2 lies outside
        {0, 0, 40, 30, {2, 3, 4, 5}},
        {50, 10, 70, 24, {}},  // the slope's far corner is at y 25
        {50, 10, 70, 25, {6}},
        {0, 0, 93, 61, {2, 3, 4, 5, 6, 7}},
        {16, 16, 16, 16, {}},
        {15, 15, 15, 15, {3}},
    };
    // All points of a record must lie inside, and crossing the rectangle is not enough: (16, 16)
    // is on the first wall's diagonal, yet the rectangle of that one unit selects nothing.
    for (const Case& c : cases)
        EXPECT_EQ(elementsInside(course, c.x1, c.y1, c.x2, c.y2), c.inside) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    EXPECT_TRUE(elementsInside(nullptr, 0, 0, 9, 9).empty());
    freeList(course);
}

TEST(RemovePositions, RemovesTheChosenRecordsButNeverTheBase)
{
    element* course = buildCourse(0, 0, {{ID_HOLE, {0, 0, 0, 1, 1}}, {ID_HOLE, {0, 0, 0, 2, 2}}, {ID_HOLE, {0, 0, 0, 3, 3}}, {ID_HOLE, {0, 0, 0, 4, 4}}});
    // Positions refer to the list as it was before the call, so taking one record out must not
    // shift the meaning of the others. Positions 5 and 3 go; the base, the repeated 3 and the 9
    // past the end do not count, which leaves 2.
    EXPECT_EQ(removePositions(course, {5, 1, 3, 3, 9}), 2);
    ASSERT_EQ(countElements(course), 3);
    EXPECT_EQ(holeX(*findNo(course, 2)), 1);
    EXPECT_EQ(holeX(*findNo(course, 3)), 3);
    freeList(course);
}

TEST(Clipboard, CopiesInListOrderAndPastesAtTheSamePositionsKeptOnTheCourse)
{
    element* from = buildCourse(200, 100, {{ID_WALL, {250, 10, 260, 150, 1, 0}}, {ID_HOLE, {0, 0, 0, 5, 6}}, {ID_WALL, {1, 2, 3, 4, 0, 1}}});
    Clipboard clip;
    // The base is skipped, and the wall at 2 comes before the one at 4 although 4 was named first.
    clip.copy(from, {4, 1, 2});
    ASSERT_EQ(clip.records().size(), 2u);
    EXPECT_EQ(clip.records()[0].id, ID_WALL);
    // A copy keeps no link into the list it came from, so it does not depend on that list staying
    // alive.
    EXPECT_EQ(clip.records()[0].pNext, nullptr);
    element* to = buildCourse(6, 8, {{ID_HOLE, {0, 0, 0, 50, 50}}});
    EXPECT_TRUE(kindsAlreadyThere(to, clip.records()).empty());
    // The empty arguments are the kinds to replace and the shift. The target has two records, so
    // the pasted ones are appended as 3 and 4.
    std::vector<int> pasted = pasteRecords(to, clip.records(), {}, {}, COURSE);
    EXPECT_EQ(pasted, (std::vector<int>{3, 4}));
    // Each end is brought in by itself: 250 and 260 both become x 100, and y 150 becomes 70.
    EXPECT_EQ(slots(findNo(to, 3)), (Slots{100, 10, 100, 70, 1, 0, 0})) << "points off the smaller course go to its border";
    EXPECT_EQ(slots(findNo(to, 4)), (Slots{1, 2, 3, 4, 0, 1, 0}));
    freeList(from);
    freeList(to);
}

TEST(Clipboard, ASingleKindTheCourseHasIsReplacedOrLeftOut)
{
    element* from = buildCourse(0, 0, {{ID_HOLE, {0, 0, 0, 5, 6}}, {ID_WALL, {1, 2, 3, 4, 0, 0}}, {ID_SLOPE, {7, 7, 9, 9, 9}}});
    Clipboard clip;
    clip.copy(from, {2, 3, 4});
    for (bool replaceHole : {true, false}) {
        element* to = buildCourse(6, 8, {{ID_WALL, {9, 9, 9, 9, 0, 0}}, {ID_HOLE, {0, 0, 0, 50, 50}}});
        // Only the hole is reported. The target has a wall as well, but walls may be many, and it
        // has no slope yet.
        EXPECT_EQ(kindsAlreadyThere(to, clip.records()), (std::vector<std::int16_t>{ID_HOLE}));
        std::vector<std::int16_t> replace;
        // A kind listed here overwrites the record the course has; a kind already there but not
        // listed is left out of the paste.
        if (replaceHole) replace.push_back(ID_HOLE);
        std::vector<int> pasted = pasteRecords(to, clip.records(), replace, {}, COURSE);
        // The replaced hole keeps position 3 and is reported with the appended wall and slope;
        // left out, it is missing from the result.
        EXPECT_EQ(pasted, replaceHole ? (std::vector<int>{3, 4, 5}) : (std::vector<int>{4, 5}));
        EXPECT_EQ(countElements(to), 5) << "the hole is replaced in place or left out, never a second one";
        EXPECT_EQ(holeX(*findNo(to, 3)), replaceHole ? 5 : 50);
        EXPECT_EQ(findNo(to, 4)->id, ID_WALL);
        EXPECT_EQ(findNo(to, 5)->id, ID_SLOPE);
        freeList(to);
    }
    freeList(from);
}

TEST(Clipboard, APasteShiftedMovesAsOneAndStopsAtTheBorder)
{
    element* course = buildCourse(6, 8, {{ID_WALL, {10, 60, 20, 68, 0, 0}}});
    Clipboard clip;
    clip.copy(course, {2});
    // The end at y 68 has 2 left to the border at 70, so the shift 5, 5 becomes 5, 2 for both ends
    // and the wall keeps its shape.
    std::vector<int> pasted = pasteRecords(course, clip.records(), {}, {5, 5}, COURSE);
    EXPECT_EQ(pasted, std::vector<int>{3});
    EXPECT_EQ(slots(findNo(course, 3)), (Slots{15, 62, 25, 70, 0, 0, 0})) << "up by what is left to the border, right by 5";
    freeList(course);
}

}  // namespace

}  // namespace qxl
