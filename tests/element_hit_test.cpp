// Hit testing by the records' drawings: the shapes are the units the course
// view fills, a unit within one of them picks the record, and where several
// are the order is a wall's end, a wall, the hole, the start plate, the
// slope and the start screen.  The pointer's pixels reach the units through
// the inverse of the course view's mapping at every zoom.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/document/course_cursor.h"
#include "editor/views/course_view.h"
#include "editor/views/layout.h"
#include "editor/direct/pointer_steps.h"
#include "model/course_list.h"
#include "model/element_hit.h"
#include "model/element_shape.h"
#include "model/slope.h"
#include "tests/support/course_builder.h"
#include "tests/support/editing_fixture.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/pointer_script.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// Whether the course view drew unit (x, y): its block's top-left pixel is
// not black.  Outline and grey start screen excepted by the caller.
bool drawn(long x, long y)
{
    Box b = unitBox(x, y, x, y);
    if (b.left < 0 || b.top < 0 || b.left >= SCREEN_W || b.top >= MaxY / 2) return false;
    int c = screenPixels[b.top][b.left];
    return c != BLACK && c != MAGENTA;
}

struct ShapeCase {
    std::string name;
    std::vector<Rec> records;  // the last one is the record looked at
};

class ShapeAgainstDrawing : public EditingTest, public ::testing::WithParamInterface<ShapeCase> {};

// Every unit of the course area: drawn exactly where one of the records'
// shapes has distance 0, and within one unit of the drawing exactly where
// one has distance <= 1.  A case's slope lifts what lies on it, so it is
// drawn and judged too.
TEST_P(ShapeAgainstDrawing, TheShapeIsTheDrawnUnits)
{
    makeCourse(94, 62);
    for (const Rec& r : GetParam().records) appendTo(currentCourse(), r);
    setviewport(0, 0, MaxX, MaxY, 0);
    cleardevice();
    drawCourseView(courseView(session()), nullptr);
    const CourseSlope slope = findSlope(session().pBas);
    std::vector<ElementShape> shapes;
    for (const element* e = session().pBas->pNext; e != nullptr; e = e->pNext) {
        shapes.push_back(elementShape(*e, slope));
        ASSERT_GT(shapes.back().count, 0);
    }
    std::vector<std::vector<bool>> isDrawn(100, std::vector<bool>(70));
    for (long x = -3; x < 97; x++)
        for (long y = -3; y < 67; y++) isDrawn[x + 3][y + 3] = drawn(x, y);
    int checked = 0;
    for (long x = -2; x < 96; x++)
        for (long y = -2; y < 66; y++) {
            bool near = false;
            for (long i = -1; i <= 1; i++)
                for (long j = -1; j <= 1; j++) near = near || isDrawn[x + i + 3][y + j + 3];
            int d = FAR_AWAY;
            for (const ElementShape& shape : shapes) d = std::min(d, shapeDistance(shape, x, y));
            ASSERT_EQ(d == 0, isDrawn[x + 3][y + 3]) << "unit " << x << ", " << y;
            ASSERT_EQ(d <= 1, near) << "unit " << x << ", " << y;
            checked += d == 0;
        }
    EXPECT_GT(checked, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShapeAgainstDrawing,
    ::testing::Values(ShapeCase{"plateRight", {{ID_STARTPLATE, {0, 40, 30, 0, 0, 8, 6}}}},
                      ShapeCase{"plateUp", {{ID_STARTPLATE, {1, 40, 30, 0, 0, 3, 12}}}},
                      ShapeCase{"plateLeft", {{ID_STARTPLATE, {2, 40, 30, 0, 0, 0, 5}}}},
                      ShapeCase{"plateDown", {{ID_STARTPLATE, {3, 40, 30, 0, 0, 7, 7}}}},
                      ShapeCase{"hole", {{ID_HOLE, {0, 0, 0, 50, 20}}}},
                      ShapeCase{"holeOnSlope", {{ID_SLOPE, {40, 10, 30, 20, 9}}, {ID_HOLE, {0, 0, 0, 55, 20}}}},
                      ShapeCase{"steepWall", {{ID_WALL, {10, 5, 23, 60, 0, 0}}}},
                      ShapeCase{"shallowWall", {{ID_WALL, {90, 7, 3, 40, 1, 0}}}},
                      ShapeCase{"wallHalves", {{ID_WALL, {10, 10, 14, 12, 0, 0}}}},
                      ShapeCase{"wallLifted", {{ID_SLOPE, {20, 10, 40, 30, 12}}, {ID_WALL, {25, 20, 80, 20, 0, 1}}}},
                      ShapeCase{"slope", {{ID_SLOPE, {20, 5, 40, 20, 15}}}},
                      ShapeCase{"startScreen", {{ID_STARTSCREEN, {1, 0, -1, -1, -1}}}}),
    [](const ::testing::TestParamInfo<ShapeCase>& i) { return i.param.name; });

// A course of 200 x 100 with one of each kind; positions 2.. in this order.
element* hitCourse()
{
    return buildCourse(106, 38,
                       {
                           {ID_WALL, {10, 10, 50, 10, 0, 0}},          // 2
                           {ID_HOLE, {0, 0, 0, 80, 50}},               // 3
                           {ID_WALL, {70, 50, 90, 50, 0, 0}},          // 4, through the hole
                           {ID_SLOPE, {140, 10, 40, 30, 5}},           // 5
                           {ID_STARTPLATE, {0, 160, 25, 0, 0, 4, 4}},  // 6, on the slope
                           {ID_STARTSCREEN, {100, 30, -1, -1, -1}},    // 7, outline 100..193, 30..91
                       });
}

struct HitCase {
    long x, y;
    int position, end;
    const char* why;
};

TEST(HitElement, PriorityNearnessAndEmptyGround)
{
    element* course = hitCourse();
    const HitCase cases[] = {
        {10, 10, 2, 1, "on a wall's end"},
        {11, 11, 2, 1, "one unit off a wall's end"},
        {9, 9, 2, 1, "one unit off the other side"},
        {12, 11, 2, 0, "two units off the end, one off the wall"},
        {30, 11, 2, 0, "one unit above the wall"},
        {30, 12, 0, 0, "two units above the wall: empty ground"},
        {51, 9, 2, 2, "one unit off end 2"},
        {52, 10, 0, 0, "two units beyond end 2"},
        {80, 50, 4, 0, "the wall through the hole comes before the hole"},
        {80, 53, 3, 0, "the hole's ring alone"},
        {70, 50, 4, 1, "the wall's end before the wall and the hole"},
        {160, 25, 6, 0, "the start plate before the slope"},
        {140, 10, 5, 0, "the slope's corner"},
        {180, 25, 5, 0, "the slope's high end"},
        {100, 60, 7, 0, "the start screen's outline"},
        {193, 91, 7, 0, "the start screen's far corner"},
        {150, 60, 0, 0, "inside the start screen: empty ground"},
        {0, 0, 0, 0, "the base record is never hit"},
        {-1, -1, 0, 0, "off the course"},
    };
    for (const HitCase& c : cases) {
        ElementHit hit = hitElement(course, c.x, c.y);
        EXPECT_EQ(hit.position, c.position) << c.why;
        EXPECT_EQ(hit.end, c.end) << c.why;
    }
    freeList(course);
}

TEST(HitElement, OfTwoWallEndsTheNearerAndOfEqualOnesTheLater)
{
    element* course = buildCourse(0, 0, {{ID_WALL, {10, 10, 30, 10, 0, 0}}, {ID_WALL, {11, 11, 11, 40, 0, 0}}});
    EXPECT_EQ(hitElement(course, 10, 10).position, 2) << "nearer end";
    EXPECT_EQ(hitElement(course, 11, 11).position, 3);
    EXPECT_EQ(hitElement(course, 10, 11).position, 3) << "equally near: the later, drawn on top";
    EXPECT_EQ(hitElement(nullptr, 1, 1).position, 0);
    freeList(course);
}

TEST(HitElement, TheHoleBeforeTheStartPlateWhereverEitherStandsInTheList)
{
    // The hole's ring on the start plate's mat: the hole is picked, so that
    // a hole placed on a plate can be reached at all.
    for (bool plateFirst : {true, false}) {
        SCOPED_TRACE(plateFirst ? "plate first" : "hole first");
        const Rec plate{ID_STARTPLATE, {0, 30, 30, 0, 0, 4, 4}}, hole{ID_HOLE, {0, 0, 0, 31, 30}};
        element* course = buildCourse(0, 0, plateFirst ? std::vector<Rec>{plate, hole} : std::vector<Rec>{hole, plate});
        EXPECT_EQ(hitElement(course, 31, 30).position, plateFirst ? 3 : 2);
        freeList(course);
    }
}

TEST(HitElement, AWallOnTheSlopeIsHitWhereItIsDrawn)
{
    // End 2 lies on the slope and is drawn lifted by the ground height there.
    element* course = buildCourse(0, 0, {{ID_SLOPE, {40, 10, 30, 20, 6}}, {ID_WALL, {10, 20, 65, 20, 0, 0}}});
    const int h = slopeHeightAt(65, 20, course);
    ASSERT_GT(h, 1);
    EXPECT_EQ(hitElement(course, 65, 20 + h).end, 2);
    EXPECT_EQ(hitElement(course, 65, 20).position, 0) << "where the end is stored nothing is drawn";
    EXPECT_EQ(hitElement(course, 64, 20 + h - 1).end, 2) << "one unit off the drawn end";
    freeList(course);
}

struct ZoomCase {
    int width, height, zoom;
};

class HitAtZoom : public EditingTest, public ::testing::WithParamInterface<ZoomCase> {};

// Every corner pixel of a unit's block picks what lies within one unit of
// it, and the pixel next to the block's edge is the next unit.
TEST_P(HitAtZoom, ThePointerPicksByTheUnitUnderIt)
{
    const ZoomCase& c = GetParam();
    makeCourse(c.width, c.height);
    ASSERT_EQ(session().zoom, c.zoom);
    addRecord(ID_WALL, {10, 10, 40, 10, 0, 0});
    addRecord(ID_HOLE, {0, 0, 0, 60, 40});
    addRecord(ID_WALL, {55, 40, 65, 40, 0, 0});  // through the hole
    struct Case {
        long ux, uy;
        int position, end;
    };
    // A wall's end, one unit off it, the wall, empty ground beside it, the
    // hole alone, past it, end 2; the wall before the hole it crosses, and
    // its end before both.
    const Case cases[] = {{10, 10, 2, 1}, {9, 11, 2, 1}, {25, 11, 2, 0}, {25, 12, 0, 0}, {60, 43, 3, 0},
                          {60, 44, 0, 0}, {41, 9, 2, 2},  {60, 40, 4, 0},  {55, 41, 4, 1}};
    for (const Case& k : cases) {
        Box b = unitBox(k.ux, k.uy, k.ux, k.uy);
        for (Spot s : {Spot{b.left, b.top}, Spot{b.right, b.top}, Spot{b.left, b.bottom}, Spot{b.right, b.bottom}}) {
            UnitPoint u = courseUnitAt(session(), s.x, s.y);
            ElementHit hit = hitElement(session().pBas, u.x, u.y);
            EXPECT_EQ(hit.position, k.position) << "unit " << k.ux << ", " << k.uy << " pixel " << s.x << ", " << s.y;
            EXPECT_EQ(hit.end, k.end) << "unit " << k.ux << ", " << k.uy;
        }
        // The pixel right of the block is the next unit over.
        UnitPoint next = courseUnitAt(session(), b.right + 1, b.top);
        EXPECT_EQ(next.x, k.ux + 1);
        EXPECT_EQ(next.y, k.uy);
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, HitAtZoom,
                         ::testing::Values(ZoomCase{94, 62, 4}, ZoomCase{240, 79, 3}, ZoomCase{329, 115, 2},
                                           ZoomCase{504, 100, 1}),
                         [](const ::testing::TestParamInfo<ZoomCase>& i) {
                             return "zoom" + std::to_string(i.param.zoom);
                         });

}  // namespace

}  // namespace qxl
