// The course view: outline, start screen and ball direction, the shapes of
// every kind, the lifts on the slope, wall colours, the record under edit
// drawn last, and the colour and viewport given back.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <set>
#include <utility>
#include <vector>

#include "editor/document/course_cursor.h"
#include "editor/views/course_view.h"
#include "editor/views/layout.h"
#include "model/course_list.h"
#include "model/project.h"
#include "tests/support/drawn_course.h"
#include "tests/support/screen_reader.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

using UnitSet = std::set<std::pair<long, long>>;

// Colour that marks "not touched": the whole screen is painted with it first.
constexpr int BACKDROP = 3;

class CourseViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        startDrawnCourse(200, 100, 2);
        setviewport(0, 0, SCREEN_W - 1, SCREEN_H - 1, 0);
        setcolor(BACKDROP);
        for (int y = 0; y < SCREEN_H; y++) line(0, y, SCREEN_W - 1, y);
        setcolor(LIGHTGREEN);
    }
    void TearDown() override { project().clear(); }
};

// Units of the course area (the outline and the spare unit beyond it on the
// right and on top) whose every pixel has `color`.
UnitSet unitsOf(int color)
{
    UnitSet s;
    for (long y = -1; y <= session().courseHeight + 1; y++)
        for (long x = -1; x <= session().courseWidth + 1; x++)
            if (unitColor(x, y) == color) s.insert({x, y});
    return s;
}

// Units whose pixels differ: drawing that is not made of whole units.  (The
// spare columns on the right hold only part of a unit beyond zoom 2.)
int mixedUnits()
{
    int n = 0;
    for (long y = -1; y <= session().courseHeight + 1; y++)
        for (long x = -1; x <= session().courseWidth; x++) n += unitColor(x, y) == -1;
    return n;
}

UnitSet row(long y, long x1, long x2)
{
    UnitSet s;
    for (long x = std::min(x1, x2); x <= std::max(x1, x2); x++) s.insert({x, y});
    return s;
}

UnitSet column(long x, long y1, long y2)
{
    UnitSet s;
    for (long y = std::min(y1, y2); y <= std::max(y1, y2); y++) s.insert({x, y});
    return s;
}

UnitSet rect(long x1, long y1, long x2, long y2)
{
    UnitSet s = row(y1, x1, x2);
    for (const UnitSet& part : {row(y2, x1, x2), column(x1, y1, y2), column(x2, y1, y2)}) s.insert(part.begin(), part.end());
    return s;
}

UnitSet unite(std::initializer_list<UnitSet> parts)
{
    UnitSet s;
    for (const UnitSet& p : parts) s.insert(p.begin(), p.end());
    return s;
}

// The ball of a start plate at (x, y): 4 x 4 units, corners cut.
UnitSet ball(long x, long y)
{
    return unite({row(y + 1, x - 1, x), row(y, x - 2, x + 1), row(y - 1, x - 2, x + 1), row(y - 2, x - 1, x)});
}

// The ring of a hole around (x - 0.5, y - 0.5).
UnitSet ring(long x, long y)
{
    return unite({row(y + 2, x - 1, x), row(y - 3, x - 1, x), {{x - 2, y + 1}, {x - 2, y - 2}, {x + 1, y + 1}, {x + 1, y - 2}},
                  column(x - 3, y - 1, y), column(x + 2, y - 1, y)});
}

TEST_F(CourseViewTest, ABareCourseIsItsOutlineInAClearedArea)
{
    setcolor(YELLOW);
    drawCourseView(courseView(session()), nullptr);
    EXPECT_EQ(unitsOf(MAGENTA), rect(-1, -1, session().courseWidth, session().courseHeight));
    EXPECT_EQ(mixedUnits(), 0);
    // Everything else of the course area is cleared; two spare columns on the
    // right and zoom + 1 rows on top belong to it.  Outside, nothing changed.
    const int left = session().originX - session().zoom, top = session().originY - session().zoom * session().courseHeight - session().zoom - 1;
    const int right = session().originX + session().zoom * session().courseWidth + session().zoom + 1, bottom = session().originY + 2 * session().zoom - 1;
    int area = (right - left + 1) * (bottom - top + 1);
    int outline = static_cast<int>(rect(-1, -1, session().courseWidth, session().courseHeight).size()) * session().zoom * session().zoom;
    EXPECT_EQ(countColor(left, top, right, bottom, MAGENTA), outline);
    EXPECT_EQ(countColor(left, top, right, bottom, BLACK), area - outline);
    EXPECT_EQ(countColor(0, 0, SCREEN_W - 1, SCREEN_H - 1, BACKDROP), SCREEN_W * SCREEN_H - area);
    EXPECT_EQ(getpixelAbs(left, top + session().zoom + 1), MAGENTA) << "the outline's corner";
    EXPECT_EQ(getpixelAbs(left - 1, top + 10), BACKDROP);
    EXPECT_EQ(getpixelAbs(right + 1, top + 10), BACKDROP);
    EXPECT_EQ(getpixelAbs(left + 10, top - 1), BACKDROP);
    EXPECT_EQ(getpixelAbs(left + 10, bottom + 1), BACKDROP);

    EXPECT_EQ(getcolor(), YELLOW);
    EXPECT_EQ(viewport.left, 0);
    EXPECT_EQ(viewport.top, 0);
    EXPECT_EQ(viewport.right, MaxX);
    EXPECT_EQ(viewport.bottom, MaxY);
    EXPECT_FALSE(viewport.clip);
}

TEST_F(CourseViewTest, TheStartScreenIsAGreyRectangleThatMayReachBeyondTheOutline)
{
    element* screen = addDrawnRecord(ID_STARTSCREEN, {10, 5, -1, -1, -1});
    drawCourseView(courseView(session()), nullptr);
    EXPECT_EQ(unitsOf(LIGHTGRAY), rect(10, 5, 103, 66));

    // An angle without a start plate draws no direction.
    screen->coords[4] = 0;
    drawCourseView(courseView(session()), nullptr);
    EXPECT_EQ(unitsOf(LIGHTGRAY), rect(10, 5, 103, 66));

    // Drawn over the outline and clipped at the course area.
    screen->coords[0] = 150;
    screen->coords[1] = 60;
    drawCourseView(courseView(session()), nullptr);
    EXPECT_EQ(unitColor(150, 60), LIGHTGRAY);
    EXPECT_EQ(unitColor(session().courseWidth, 60), LIGHTGRAY) << "over the outline";
    EXPECT_EQ(unitColor(session().courseWidth + 1, 60), LIGHTGRAY) << "in the spare columns";
    EXPECT_EQ(unitColor(150, session().courseHeight + 1), LIGHTGRAY) << "in the spare rows";
    EXPECT_EQ(countColor(session().originX + session().zoom * (session().courseWidth + 2), 0, SCREEN_W - 1, SCREEN_H - 1, LIGHTGRAY), 0);
    EXPECT_EQ(countColor(0, 0, SCREEN_W - 1, session().originY - session().zoom * session().courseHeight - session().zoom - 2, LIGHTGRAY), 0);
}

TEST_F(CourseViewTest, TheBallDirectionStartsOneUnitOutAndEndsTwentySevenOut)
{
    struct Case {
        int angle;
        long x, y;  // the ball
        UnitSet line;  // the direction's units that the ball leaves grey
    } cases[] = {
        {0, 50, 40, row(39, 52, 76)},
        {90, 50, 40, column(49, 42, 66)},
        {180, 50, 40, row(39, 22, 47)},
        {270, 50, 40, column(49, 12, 37)},
        // The ends are cut toward zero: 27 - 27.5 ends at unit 0, not -1.
        {0, -27, 40, {{-1, 39}, {0, 39}}},
    };
    for (const Case& c : cases) {
        startDrawnCourse(200, 100, 2);
        addDrawnRecord(ID_STARTSCREEN, {100, 0, -1, -1, c.angle});
        addDrawnRecord(ID_STARTPLATE, {9, static_cast<int>(c.x), static_cast<int>(c.y)});  // direction 9: the ball alone
        drawCourseView(courseView(session()), nullptr);
        EXPECT_EQ(unitsOf(LIGHTGRAY), unite({rect(100, 0, 193, 61), c.line})) << "angle " << c.angle;
    }

    // With the angle at -1 there is no direction.
    startDrawnCourse(200, 100, 2);
    addDrawnRecord(ID_STARTSCREEN, {100, 0, -1, -1, -1});
    addDrawnRecord(ID_STARTPLATE, {0, 50, 40, 0, 0, 10, 10});
    drawCourseView(courseView(session()), nullptr);
    EXPECT_EQ(unitsOf(LIGHTGRAY), rect(100, 0, 193, 61));
}

TEST_F(CourseViewTest, TheStartPlateIsTheBallTheMatAndTwoSideWallsTurnedWithItsDirection)
{
    const long x = 50, y = 40;  // side 1 is 10 long, side 2 is 7
    struct Case {
        int direction;
        UnitSet plate;
    } cases[] = {
        {0, unite({rect(38, 34, 65, 45), column(47, 45, 55), column(47, 34, 27)})},
        {1, unite({rect(44, 28, 55, 55), row(37, 55, 65), row(37, 44, 37)})},
        {2, unite({rect(34, 34, 61, 45), column(52, 45, 55), column(52, 34, 27)})},
        {3, unite({rect(44, 24, 55, 51), row(42, 55, 65), row(42, 44, 37)})},
        {4, {}},
        {-1, {}},
        {32767, {}},
    };
    for (const Case& c : cases) {
        startDrawnCourse(200, 100, 2);
        element* plate = addDrawnRecord(ID_STARTPLATE, {c.direction, x, y, 0, 0, 10, 7});
        drawCourseView(courseView(session()), nullptr);
        UnitSet expected = unite({ball(x, y), c.plate});
        EXPECT_EQ(unitsOf(LIGHTGREEN), expected) << "direction " << c.direction;
        EXPECT_EQ(mixedUnits(), 0);
        drawCourseView(courseView(session()), plate);
        EXPECT_EQ(unitsOf(LIGHTBLUE), expected) << "direction " << c.direction << " under edit";
        EXPECT_TRUE(unitsOf(LIGHTGREEN).empty());
    }

    // Side walls of negative length (only from a file) run the other way.
    startDrawnCourse(200, 100, 2);
    addDrawnRecord(ID_STARTPLATE, {0, x, y, 0, 0, -3, -2});
    drawCourseView(courseView(session()), nullptr);
    EXPECT_EQ(unitsOf(LIGHTGREEN), unite({ball(x, y), rect(38, 34, 65, 45), column(47, 45, 42), column(47, 34, 36)}));
}

TEST_F(CourseViewTest, AHoleOnTheSlopeIsRaisedByTheGroundHeight)
{
    struct Case {
        long x, y;
        bool slope;
        long drawnY;
    } cases[] = {
        {55, 25, false, 25},  // no slope
        {39, 25, true, 25},   // beside it
        {40, 25, true, 25},   // at the low end, height 0
        {46, 25, true, 28},   // height 3
        {55, 25, true, 32},   // height 7 (7.5 cut)
    };
    for (const Case& c : cases) {
        startDrawnCourse(200, 100, 2);
        element* slope = c.slope ? addDrawnRecord(ID_SLOPE, {40, 20, 30, 10, 15}) : nullptr;
        addDrawnRecord(ID_HOLE, {0, 0, 0, static_cast<int>(c.x), static_cast<int>(c.y)});
        // The slope, under edit, is blue, so the green units are the hole's.
        drawCourseView(courseView(session()), slope);
        EXPECT_EQ(unitsOf(LIGHTGREEN), ring(c.x, c.drawnY)) << c.x << "," << c.y;
    }
}

TEST_F(CourseViewTest, TheSlopeIsDrawnObliquelyWithoutALowEnd)
{
    addDrawnRecord(ID_SLOPE, {40, 20, 30, 10, 15});
    drawCourseView(courseView(session()), nullptr);
    UnitSet green = unitsOf(LIGHTGREEN);
    for (const auto& u : unite({row(20, 40, 70), column(70, 20, 45)})) EXPECT_TRUE(green.count(u)) << u.first << "," << u.second;
    // Near edge from (40, 20) and far edge from (40, 30), each rising 15 over
    // 30 units, halves upward.
    for (long x = 40; x <= 70; x++) {
        long rise = (x - 40 + 1) / 2;
        EXPECT_TRUE(green.count({x, 20 + rise})) << "near edge at x " << x;
        EXPECT_TRUE(green.count({x, 30 + rise})) << "far edge at x " << x;
    }
    EXPECT_EQ(green.size(), 31u + 26u + 31u + 31u - 4u) << "nothing but the four lines";
    for (long y = 21; y <= 29; y++) EXPECT_FALSE(green.count({40, y})) << "low end at y " << y;
    EXPECT_FALSE(green.count({70, 46}));

    // A slope without extent is a single unit.
    startDrawnCourse(200, 100, 2);
    addDrawnRecord(ID_SLOPE, {10, 10, 0, 0, 0});
    drawCourseView(courseView(session()), nullptr);
    EXPECT_EQ(unitsOf(LIGHTGREEN), (UnitSet{{10, 10}}));
}

TEST_F(CourseViewTest, WallsAreLiftedOnTheSlopeRedWithOneEndOnItAndHaveWhiteEndPoints)
{
    // The slope runs from (40, 20), 30 long, 10 wide, 15 high.  Every wall
    // below keeps clear of its lines.
    struct Case {
        const char* what;
        int x1, y1, x2, y2, flag1, flag2;
        UnitSet line;   // units of the wall's own colour
        UnitSet white;  // its end points
        int color, editColor;
    } cases[] = {
        {"flat", 10, 50, 30, 50, 0, 0, row(50, 10, 30), {}, LIGHTGREEN, LIGHTBLUE},
        {"flat, end points", 10, 50, 30, 50, 1, 1, row(50, 11, 29), {{10, 50}, {30, 50}}, LIGHTGREEN, LIGHTBLUE},
        {"in the slope", 46, 22, 46, 28, 0, 0, column(46, 25, 31), {}, LIGHTGREEN, LIGHTBLUE},
        {"in the slope, end points", 46, 22, 46, 28, 1, 2, column(46, 26, 30), {{46, 25}, {46, 31}}, LIGHTGREEN,
         LIGHTBLUE},
        {"end 1 on the slope", 46, 25, 20, 28, 1, 0, row(28, 20, 45), {{46, 28}}, RED, LIGHTRED},
        {"end 2 on the slope", 20, 28, 46, 25, 0, 1, row(28, 20, 45), {{46, 28}}, RED, LIGHTRED},
        {"off-slope end point at its own place", 20, 28, 46, 25, 1, 0, row(28, 21, 46), {{20, 28}}, RED, LIGHTRED},
    };
    for (const Case& c : cases) {
        for (bool edited : {false, true}) {
            startDrawnCourse(200, 100, 2);
            element* slope = addDrawnRecord(ID_SLOPE, {40, 20, 30, 10, 15});
            element* wall = addDrawnRecord(ID_WALL, {c.x1, c.y1, c.x2, c.y2, c.flag1, c.flag2});
            // Whichever is not edited is the other colour, so each colour
            // below belongs to the wall alone.
            setcolor(YELLOW);
            drawCourseView(courseView(session()), edited ? wall : slope);
            int color = edited ? c.editColor : c.color;
            EXPECT_EQ(unitsOf(color), c.line) << c.what << (edited ? ", under edit" : "");
            EXPECT_EQ(unitsOf(WHITE), c.white) << c.what << (edited ? ", under edit" : "");
            EXPECT_EQ(getcolor(), YELLOW) << c.what;
        }
    }
}

TEST_F(CourseViewTest, TheRecordUnderEditIsDrawnLastOnTopOfTheOthers)
{
    addDrawnRecord(ID_WALL, {10, 10, 30, 10});
    element* edited = addDrawnRecord(ID_WALL, {20, 5, 20, 15});
    addDrawnRecord(ID_WALL, {15, 12, 25, 12});
    addDrawnRecord(ID_WALL, {50, 50, 60, 50});
    drawCourseView(courseView(session()), edited);
    EXPECT_EQ(unitsOf(LIGHTBLUE), column(20, 5, 15)) << "over the walls before and after it";
    UnitSet green = unite({row(10, 10, 30), row(12, 15, 25), row(50, 50, 60)});
    green.erase({20, 10});
    green.erase({20, 12});
    EXPECT_EQ(unitsOf(LIGHTGREEN), green);

    // Without a record under edit, the list order decides.
    drawCourseView(courseView(session()), nullptr);
    EXPECT_EQ(unitColor(20, 12), LIGHTGREEN);
    EXPECT_TRUE(unitsOf(LIGHTBLUE).empty());
}

// Pixels of `color` anywhere on the screen.
int pixelsOf(int color)
{
    return countColor(0, 0, SCREEN_W - 1, SCREEN_H - 1, color);
}

// A selected record carries handles besides its light blue: yellow squares
// two pixels outside its end or corner units, so that a selected red wall
// shows as selected too; a free end point's handle is a white block that
// grows with the zoom.  Nothing selected, no handle.
TEST_F(CourseViewTest, SelectedRecordsCarryHandlesAtTheirEndsAndCorners)
{
    const struct {
        const char* what;
        std::int16_t id;
        std::initializer_list<int> slots;
        int handles, freeEnds;
    } cases[] = {
        {"wall", ID_WALL, {10, 50, 30, 50, 0, 0}, 2, 0},
        {"red wall", ID_WALL, {46, 25, 20, 28, 0, 0}, 2, 0},
        {"wall with a free end", ID_WALL, {10, 50, 30, 50, 0, 1}, 2, 1},
        {"start plate", ID_STARTPLATE, {0, 100, 60, 0, 0, 10, 10}, 4, 0},
        {"hole", ID_HOLE, {0, 0, 0, 150, 60}, 4, 0},
    };
    for (int zoom : {2, 4}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " at zoom " << zoom);
            startDrawnCourse(200, 100, zoom);
            addDrawnRecord(ID_SLOPE, {40, 20, 30, 10, 15});
            addDrawnRecord(c.id, c.slots);
            session().selection.clear();
            drawCourseView(courseView(session()), nullptr);
            EXPECT_EQ(pixelsOf(YELLOW), 0) << "nothing selected";
            const int whiteBefore = pixelsOf(WHITE);
            session().selection = {3};
            drawCourseView(courseView(session()), nullptr);
            // Each handle is the outline of a square of zoom + 4 pixels.
            EXPECT_EQ(pixelsOf(YELLOW), c.handles * 4 * (zoom + 3));
            // A free end's block grows from zoom x zoom to (zoom + 2)^2.
            EXPECT_EQ(pixelsOf(WHITE) - whiteBefore, c.freeEnds * ((zoom + 2) * (zoom + 2) - zoom * zoom));
        }
    }
    session().selection.clear();
}

TEST_F(CourseViewTest, UnknownKindsDrawNothing)
{
    element* odd = addDrawnRecord(7, {10, 10, 30, 30, 1, 1, 1});
    addDrawnRecord(ID_BASE, {10, 10, 30, 30});
    addDrawnRecord(ID_STARTSCREEN + 1, {10, 10, 30, 30});
    drawCourseView(courseView(session()), odd);
    drawCourseView(courseView(session()), odd);
    EXPECT_EQ(countColor(0, 0, SCREEN_W - 1, MaxY / 2, LIGHTBLUE), 0);
    EXPECT_EQ(countColor(0, 0, SCREEN_W - 1, MaxY / 2, LIGHTGREEN), 0);
    EXPECT_EQ(unitsOf(MAGENTA), rect(-1, -1, session().courseWidth, session().courseHeight));
}

TEST_F(CourseViewTest, ForeignValuesDrawInsideTheCourseAreaWithoutFault)
{
    const int extremes[] = {-32768, -1, 0, 32767};
    for (int v : extremes)
        for (int id : {ID_STARTPLATE, ID_HOLE, ID_WALL, ID_SLOPE, ID_STARTSCREEN})
            addDrawnRecord(id, {v, v, -v - 1, v, v, v, v});
    addDrawnRecord(ID_SLOPE, {-32768, -32768, 32767, 32767, 32767});
    addDrawnRecord(ID_WALL, {-32768, -32768, 32767, 32767, 1, 1});
    addDrawnRecord(ID_STARTSCREEN, {-32768, 32767, 1000, 1000, 359});
    const int left = session().originX - session().zoom, top = session().originY - session().zoom * session().courseHeight - session().zoom - 1;
    const int right = session().originX + session().zoom * session().courseWidth + session().zoom + 1, bottom = session().originY + 2 * session().zoom - 1;
    int area = (right - left + 1) * (bottom - top + 1);
    setcolor(YELLOW);
    drawCourseView(courseView(session()), lastElement(session().pBas));
    EXPECT_EQ(countColor(0, 0, SCREEN_W - 1, SCREEN_H - 1, BACKDROP), SCREEN_W * SCREEN_H - area);
    EXPECT_EQ(getcolor(), YELLOW);

    // Course sizes no editor command makes, from a foreign base record.
    for (int size : {-32768, 32767}) {
        currentCourse()->coords[0] = currentCourse()->coords[1] = static_cast<std::int16_t>(size);
        session().courseWidth = size + 94;
        session().courseHeight = size + 62;
        session().originX = (MaxX - session().zoom * session().courseWidth) / 2;
        session().originY = (MaxY / 2 + session().zoom * session().courseHeight) / 2;
        drawCourseView(courseView(session()), lastElement(session().pBas));
        EXPECT_EQ(getcolor(), YELLOW);
        EXPECT_FALSE(viewport.clip);
    }
}

// A course larger than the size question gives (1018 x 379 at most) is cut
// to the upper half inside the frame: the frame's pixels, the menu bar's and
// the prompts' half stay as they were.
TEST_F(CourseViewTest, ACourseBeyondTheSizeLimitsIsDrawnOnlyInTheCourseView)
{
    for (const auto& size : {std::pair<int, int>{MAX_COURSE_WIDTH, MAX_COURSE_HEIGHT}, {1400, 379}, {1018, 700},
                             {32767 + 94, 32767 + 62}}) {
        SCOPED_TRACE(std::to_string(size.first) + " x " + std::to_string(size.second));
        setviewport(0, 0, SCREEN_W - 1, SCREEN_H - 1, 0);
        setcolor(BACKDROP);
        for (int y = 0; y < SCREEN_H; y++) line(0, y, SCREEN_W - 1, y);
        session().courseWidth = size.first;
        session().courseHeight = size.second;
        session().zoom = 1;
        session().originX = (MaxX - session().courseWidth) / 2;
        session().originY = (MaxY / 2 + session().courseHeight) / 2;
        addDrawnRecord(ID_WALL, {0, 0, size.first, size.second, 1, 1});
        setcolor(LIGHTGREEN);
        drawCourseView(courseView(session()), nullptr);
        const int below = SCREEN_W * (SCREEN_H - MaxY / 2);
        EXPECT_EQ(countColor(0, MaxY / 2, SCREEN_W - 1, SCREEN_H - 1, BACKDROP), below) << "the lower half";
        EXPECT_EQ(countColor(0, 0, 0, MaxY / 2 - 1, BACKDROP), MaxY / 2) << "the frame's left column";
        EXPECT_EQ(countColor(MaxX, 0, SCREEN_W - 1, MaxY / 2 - 1, BACKDROP), 2 * (MaxY / 2)) << "right of the frame";
        EXPECT_EQ(countColor(0, 0, SCREEN_W - 1, 0, BACKDROP), SCREEN_W) << "the frame's top row";
        EXPECT_LT(countColor(1, 1, MaxX - 1, MaxY / 2 - 1, BACKDROP), (MaxX - 1) * (MaxY / 2 - 1))
            << "the course view itself is drawn";
    }
}

TEST_F(CourseViewTest, OtherZoomsScaleTheSameUnits)
{
    for (int zoom : {1, 3, 4}) {
        startDrawnCourse(94, 62, zoom);
        addDrawnRecord(ID_WALL, {5, 5, 8, 6, 1, 0});
        drawCourseView(courseView(session()), nullptr);
        EXPECT_EQ(unitsOf(MAGENTA), rect(-1, -1, session().courseWidth, session().courseHeight)) << "zoom " << zoom;
        EXPECT_EQ(unitsOf(LIGHTGREEN), (UnitSet{{6, 5}, {7, 6}, {8, 6}})) << "zoom " << zoom;
        EXPECT_EQ(unitsOf(WHITE), (UnitSet{{5, 5}})) << "zoom " << zoom;
        EXPECT_EQ(mixedUnits(), 0) << "zoom " << zoom;
    }
}

}  // namespace

}  // namespace qxl
