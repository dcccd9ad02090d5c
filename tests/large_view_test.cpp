// The large view: its transform (zoom about a point, fit, pan limits), the
// pick reach at every zoom step, the grid, records outside the course, and
// the loop's keys and pointer driven through the headless script.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "editor/app/large_view_loop.h"
#include "editor/direct/direct_edit.h"
#include "editor/direct/selection_line.h"
#include "editor/views/layout.h"
#include "tests/support/screen_reader.h"
#include "editor/views/course_grid.h"
#include "editor/document/course_cursor.h"
#include "editor/views/course_view.h"
#include "editor/views/large_place.h"
#include "editor/views/large_view.h"
#include "editor/views/view_place.h"
#include "model/course_list.h"
#include "model/element_shape.h"
#include "model/slope.h"
#include "model/records.h"
#include "tests/support/editing_fixture.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/pointer_script.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"
#include "toolkit/pointer_steer.h"

namespace qxl {

namespace {

UnitPoint unitUnder(const LargePlace& p, int x, int y)
{
    return unitAt(UnitGrid{p.zoom, static_cast<int>(p.originX), static_cast<int>(p.originY)}, x, y);
}

// The middle pixel of unit (x, y) at place `p`.
Spot middleOfUnit(const LargePlace& p, long x, long y)
{
    return {static_cast<int>(p.originX + p.zoom * x + p.zoom / 2),
            static_cast<int>(p.originY - p.zoom * y + p.zoom / 2)};
}

TEST(LargePlace, ZoomAboutAPointKeepsTheUnitUnderIt)
{
    // Points near enough the picture's middle that the limits never move a
    // course that lies under them.
    const int points[][2] = {{511, 375}, {300, 200}, {517, 393}, {700, 601}, {601, 449}, {450, 299}};
    for (int from : LARGE_ZOOMS)
        for (int to : LARGE_ZOOMS)
            for (const auto& pt : points) {
                const LargePlace p = zoomAbout(fitPlace(200, 100), from, 512, 376, 200, 100);
                const UnitPoint before = unitUnder(p, pt[0], pt[1]);
                if (before.x < 0 || before.x >= 200 || before.y < 0 || before.y >= 100) continue;
                const LargePlace q = zoomAbout(p, to, pt[0], pt[1], 200, 100);
                const UnitPoint after = unitUnder(q, pt[0], pt[1]);
                EXPECT_EQ(q.zoom, to);
                EXPECT_EQ(after.x, before.x) << from << "x to " << to << "x at " << pt[0] << "," << pt[1];
                EXPECT_EQ(after.y, before.y) << from << "x to " << to << "x at " << pt[0] << "," << pt[1];
            }
}

TEST(LargePlace, FitIsTheLargestWholeZoomThatHoldsTheCourseAndItsOutline)
{
    struct Case {
        int width, height, zoom;
    } cases[] = {
        {1018, 379, 1},  // the widest course the size question gives
        {200, 100, 5},   // 5 * 202 = 1010, 6 * 202 > 1024
        {100, 70, 10},   // 10 * 102 = 1020
        {40, 20, 16},    // at most 16
        {10, 400, 1},    // height decides: 2 * 402 > 752
        {30000, 5, 1},   // a foreign file: too large even at 1x
        {0, 0, 16},      // no size at all is one unit
    };
    for (const Case& c : cases) {
        const LargePlace p = fitPlace(c.width, c.height);
        EXPECT_EQ(p.zoom, c.zoom) << c.width << " x " << c.height;
        if (c.width > 1018) continue;
        // The outline's units -1 and width, -1 and height all lie inside the
        // picture, equally far from both sides within one zoom step.
        const long left = p.originX - p.zoom, right = p.originX + p.zoom * (c.width + 1) - 1;
        const long top = p.originY - p.zoom * c.height, bottom = p.originY + 2 * p.zoom - 1;
        EXPECT_GE(left, 0);
        EXPECT_LE(right, LARGE_VIEW_W - 1);
        EXPECT_GE(top, 0);
        EXPECT_LE(bottom, LARGE_VIEW_H - 1);
        EXPECT_LE(std::labs(left - (LARGE_VIEW_W - 1 - right)), 2 * p.zoom + 1) << c.width;
        EXPECT_LE(std::labs(top - (LARGE_VIEW_H - 1 - bottom)), 2 * p.zoom + 1) << c.height;
    }
}

TEST(LargePlace, PanStopsWithPartOfTheCourseInSight)
{
    const struct {
        long dx, dy;
    } pans[] = {{1000000, 0}, {-1000000, 0}, {0, 1000000}, {0, -1000000}, {-1000000, 1000000}};
    for (int zoom : LARGE_ZOOMS)
        for (const auto& d : pans) {
            LargePlace p = fitPlace(200, 100);
            p.zoom = zoom;
            const LargePlace q = panBy(p, d.dx, d.dy, 200, 100);
            // The course's pixels: columns originX .. + zoom*200 - 1, rows
            // originY - zoom*99 .. originY + zoom - 1; at least 32 of them
            // across and down stay in the picture.
            const long left = std::max<long>(q.originX, 0), right = std::min<long>(q.originX + zoom * 200 - 1, LARGE_VIEW_W - 1);
            const long top = std::max<long>(q.originY - zoom * 99, 0), bottom = std::min<long>(q.originY + zoom - 1, LARGE_VIEW_H - 1);
            EXPECT_GE(right - left + 1, std::min<long>(32, zoom * 200)) << zoom << "x " << d.dx << "," << d.dy;
            EXPECT_GE(bottom - top + 1, std::min<long>(32, zoom * 100)) << zoom << "x " << d.dx << "," << d.dy;
        }
    // Within the limits a pan moves by exactly what it is asked.
    const LargePlace p = fitPlace(200, 100);
    const LargePlace q = panBy(p, 40, -24, 200, 100);
    EXPECT_EQ(q.originX, p.originX + 40);
    EXPECT_EQ(q.originY, p.originY - 24);
}

TEST(LargePlace, ZoomStepsGoUpAndDownThroughTheWholeFactors)
{
    EXPECT_EQ(nextZoom(1, true), 2);
    EXPECT_EQ(nextZoom(4, true), 6);
    EXPECT_EQ(nextZoom(5, true), 6) << "a fit between two steps";
    EXPECT_EQ(nextZoom(5, false), 4);
    EXPECT_EQ(nextZoom(16, true), 16);
    EXPECT_EQ(nextZoom(1, false), 1);
    EXPECT_EQ(nextZoom(12, false), 8);
}

TEST(LargeViewMemory, KeepsEachCoursesPlaceAndFitsTheOthers)
{
    LargeViewMemory m;
    LargePlace p = fitPlace(200, 100);
    p.zoom = 8;
    m.keep(3, p);
    EXPECT_EQ(m.placeFor(3, 200, 100).zoom, 8);
    EXPECT_EQ(m.placeFor(3, 200, 100).originX, p.originX);
    EXPECT_EQ(m.placeFor(4, 200, 100).zoom, fitPlace(200, 100).zoom);
    m.keep(0, p);  // no such course: passed over
    m.keep(19, p);
    EXPECT_EQ(m.placeFor(19, 200, 100).zoom, fitPlace(200, 100).zoom);
}

class LargeViewTest : public EditingTest {
protected:
    void SetUp() override
    {
        EditingTest::SetUp();
        makeCourse(200, 100);
        addRecord(ID_WALL, {50, 40, 150, 40, 0, 0});  // 2: one unit thin
    }

    // The session in the large view at `zoom`, the course fitted and then
    // zoomed about the picture's middle.
    void largeAt(int zoom)
    {
        Session& s = session();
        s.largeView = true;
        const LargePlace p = zoomAbout(fitPlace(200, 100), zoom, 512, 376, 200, 100);
        s.zoom = p.zoom;
        s.originX = static_cast<int>(p.originX);
        s.originY = static_cast<int>(p.originY);
    }

    // A left click at picture point (x, y) as direct editing takes it.
    void clickAt(int x, int y)
    {
        pushAll({pointerEvent(InputKind::PointerRelease, x, y, PointerButton::Left)});
        runDirectEdit(edit, session(), document(), pointerEvent(InputKind::PointerPress, x, y, PointerButton::Left));
    }

    // The wall's unit row 40: its top and bottom picture rows, and a column
    // over its middle.
    int wallTop() const { return session().originY - session().zoom * 40; }
    int wallBottom() const { return wallTop() + session().zoom - 1; }
    int wallColumn() const { return session().originX + session().zoom * 100; }

    DirectEdit edit;
};

TEST_F(LargeViewTest, APressPicksAThinWallFromAFewPixelsAtEveryZoom)
{
    for (int zoom : LARGE_ZOOMS) {
        largeAt(zoom);
        // Four pixels off the wall still picks it at every zoom, as does the
        // neighbouring unit at a high zoom; twelve pixels away at a low zoom
        // (six units or more) does not.
        const int reach = std::max(4, zoom);
        session().selection.clear();
        clickAt(wallColumn(), wallTop() - reach);
        EXPECT_EQ(session().selection, std::vector<int>{2}) << zoom << "x, " << reach << " pixels above";
        session().selection.clear();
        clickAt(wallColumn(), wallBottom() + reach);
        EXPECT_EQ(session().selection, std::vector<int>{2}) << zoom << "x, " << reach << " pixels below";
        if (zoom <= 2) {
            session().selection = {2};
            clickAt(wallColumn(), wallTop() - 12);
            EXPECT_TRUE(session().selection.empty()) << zoom << "x, twelve pixels away is empty ground";
        }
    }
}

TEST_F(LargeViewTest, TheGridHasADotPerUnitAndALineEveryTenFromFourTimes)
{
    struct Case {
        int zoom;
        bool grid;
    } cases[] = {{3, false}, {4, true}, {16, true}};
    for (const Case& c : cases) {
        cleardevice();
        largeAt(c.zoom);
        drawCourseView(courseView(session()), nullptr);
        const Session& s = session();
        // Near the middle: unit (103, 53)'s top-left pixel a dot; the left
        // column of unit x = 110 a line, and the bottom row of unit y = 60.
        const int dotX = s.originX + c.zoom * 103, dotY = s.originY - c.zoom * 53;
        const int lineX = s.originX + c.zoom * 110, lineY = s.originY - c.zoom * 60 + c.zoom - 1;
        ASSERT_TRUE(dotX >= 0 && lineX < LARGE_VIEW_W && lineY >= 0 && dotY < LARGE_VIEW_H);
        SCOPED_TRACE(c.zoom);
        EXPECT_EQ(screenPixels[dotY][dotX], c.grid ? BLUE : BLACK);
        EXPECT_EQ(screenPixels[dotY + 1][dotX + 1], BLACK) << "only the corner";
        EXPECT_EQ(screenPixels[dotY + 1][lineX], c.grid ? DARKGRAY : BLACK);
        EXPECT_EQ(screenPixels[lineY][dotX + 1], c.grid ? DARKGRAY : BLACK);
        EXPECT_EQ(screenPixels[lineY - 1][dotX + 1], BLACK);
        // G off: no grid at all.
        session().largeGrid = false;
        cleardevice();
        drawCourseView(courseView(session()), nullptr);
        EXPECT_EQ(screenPixels[dotY][dotX], BLACK);
        EXPECT_EQ(screenPixels[dotY + 1][lineX], BLACK);
        session().largeGrid = true;
    }
}

TEST_F(LargeViewTest, ARecordOutsideTheCourseIsDrawnInTheLargeViewOnly)
{
    addRecord(ID_WALL, {-30, 50, -10, 50, 0, 0});  // 3: left of the course
    // The editor's own screen cuts it away at its zoom and origin ...
    cleardevice();
    session().largeView = false;
    drawCourseView(courseView(session()), nullptr);
    const Session& small = session();
    const int smallX = small.originX + small.zoom * -20, smallY = small.originY - small.zoom * 50;
    if (smallX >= 0) {
        EXPECT_EQ(screenPixels[smallY][smallX], BLACK);
    }
    // ... the large view shows it, zoomed, left of the outline.
    for (int zoom : {1, 4}) {
        cleardevice();
        largeAt(zoom);
        drawCourseView(courseView(session()), nullptr);
        const Session& s = session();
        const int x = s.originX + s.zoom * -20, y = s.originY - s.zoom * 50;
        ASSERT_GE(x, 0);
        EXPECT_EQ(screenPixels[y][x], GREEN) << zoom << "x: dimmed, as it lies outside";
        EXPECT_EQ(screenPixels[y + s.zoom - 1][x + s.zoom - 1], GREEN) << zoom << "x, the whole block";
        const int inX = s.originX + s.zoom * 100, inY = s.originY - s.zoom * 40;
        EXPECT_EQ(screenPixels[inY][inX], LIGHTGREEN) << zoom << "x: the wall inside keeps its colour";
    }
}

long countPixels(int color)
{
    long n = 0;
    for (int y = 0; y < LARGE_VIEW_H; y++)
        for (int x = 0; x < LARGE_VIEW_W; x++) n += screenPixels[y][x] == color;
    return n;
}

TEST_F(LargeViewTest, AnInvalidWallIsDashedInTheLargeViewOnly)
{
    addRecord(ID_SLOPE, {10, 10, 5, 5, 5});
    addRecord(ID_WALL, {11, 12, 41, 12, 0, 0});  // one end on the slope: red
    // The course view draws it solid red: 31 units of zoom x zoom.
    cleardevice();
    drawCourseView(courseView(session()), nullptr);
    const long zoom = session().zoom;
    EXPECT_EQ(countPixels(RED), 31 * zoom * zoom);
    // The large view leaves out every other run of three units, keeping the
    // first three and the last three: of units 0..30, 3-5, 9-11, 15-17,
    // 21-23 and 27 (28-30 are the last three): 13 units.
    for (int z : {1, 2, 4}) {
        cleardevice();
        largeAt(z);
        drawCourseView(courseView(session()), nullptr);
        EXPECT_EQ(countPixels(RED), (31 - 13) * z * z) << z << "x";
    }
}

TEST_F(LargeViewTest, TheStatusLineShowsASelectedWallsLengthAndAngleAsExported)
{
    // 3: 45 degrees; 30 * sqrt(2) = 42.4 long, which the export writes as 43:
    // the distances of its ends from the axis crossing in the wall frame,
    // 28.3 and 70.7, rounded each.
    addRecord(ID_WALL, {10, 10, 40, 40, 0, 0});
    session().selection = {3};
    largeAt(4);
    cleardevice();
    drawSelectionLine(session());
    EXPECT_EQ(screenText(320, LARGE_STATUS_Y, 62), "Vägg (x1: 10, y1: 10; x2: 40, y2 40)  längd: 43  vinkel: 45°");
    session().largeView = false;
    cleardevice();
    drawSelectionLine(session());
    EXPECT_EQ(screenText(VALUE_X, valueY(), 40), "Vägg (x1: 10, y1: 10; x2: 40, y2 40)") << "the value line keeps the list line alone";
}

TEST_F(LargeViewTest, TheLoopZoomsAboutThePointerPansAndGoesBack)
{
    LargeViewMemory memory;
    Session& s = session();
    s.largeView = true;
    const LargePlace fit = fitPlace(200, 100);
    const Spot at{400, 300};
    const UnitPoint under = unitUnder(fit, at.x, at.y);
    InputEvent ctrlWheel = wheelAt(at, 2);
    ctrlWheel.ctrl = true;
    std::vector<InputEvent> events = {moveTo(at), ctrlWheel};
    // A middle drag 30 right and 20 down, then F4.
    events.push_back(pointerEvent(InputKind::PointerPress, at.x, at.y, PointerButton::Middle));
    events.push_back(moveTo({at.x + 30, at.y + 20}));
    events.push_back(pointerEvent(InputKind::PointerRelease, at.x + 30, at.y + 20, PointerButton::Middle));
    events.push_back(keyEvent(KEY_EXTENDED, SCAN_F4));
    pushAll(events);
    DirectEdit direct;
    runLargeView(memory, direct, s, document());
    EXPECT_FALSE(s.largeView);
    EXPECT_EQ(s.zoom, zoomFor(200, 100)) << "back at the course view's zoom";
    const LargePlace kept = memory.placeFor(1, 200, 100);
    EXPECT_EQ(kept.zoom, nextZoom(nextZoom(fit.zoom, true), true)) << "two wheel steps in";
    const UnitPoint after = unitUnder(kept, at.x + 30, at.y + 20);
    EXPECT_EQ(after.x, under.x) << "the unit under the pointer followed it through the zoom and the drag";
    EXPECT_EQ(after.y, under.y);
}

TEST_F(LargeViewTest, SpaceWithTheLeftButtonPansAndTheLeftButtonAloneDragsAWallsEnd)
{
    LargeViewMemory memory;
    Session& s = session();
    s.largeView = true;
    const LargePlace fit = fitPlace(200, 100);
    // The middle pixel of the wall's end 2, unit (150, 40), at the fit.
    const Spot end = middleOfUnit(fit, 150, 40);
    const Spot panned{end.x + 30, end.y + 20};
    const auto button = [](InputKind kind, Spot at, bool space) {
        InputEvent ev = pointerEvent(kind, at.x, at.y, PointerButton::Left);
        ev.space = space;
        return ev;
    };
    // Space goes down and repeats (text, as the backends send it), the left
    // button pans the course from the wall's end 30 right and 20 down, and
    // is released while Space is still held.
    const std::vector<InputEvent> panning = {moveTo(end),      textEvent(' '), textEvent(' '),
                                             button(InputKind::PointerPress, end, true),
                                             moveTo({end.x + 10, end.y + 5}), textEvent(' '), moveTo(panned)};
    std::vector<InputEvent> rest = {button(InputKind::PointerRelease, panned, true), textEvent(' ')};
    // Space up: the left button alone drags the end, now under `panned`,
    // five units right.
    const Spot dragged{panned.x + 5 * fit.zoom, panned.y};
    rest.push_back(button(InputKind::PointerPress, panned, false));
    rest.push_back(moveTo({panned.x + 2 * fit.zoom, panned.y}));
    rest.push_back(moveTo(dragged));
    rest.push_back(button(InputKind::PointerRelease, dragged, false));
    rest.push_back(keyEvent(KEY_EXTENDED, SCAN_F4));
    PointerShape whilePanning = PointerShape::Arrow;
    pushEventStages({panning, rest}, [&](int) { whilePanning = headlessPointerShape(); });
    DirectEdit direct;
    runLargeView(memory, direct, s, document());
    setKeysExhaustedHandler(nullptr);
    EXPECT_EQ(whilePanning, PointerShape::Hand);
    const LargePlace kept = memory.placeFor(1, 200, 100);
    EXPECT_EQ(kept.originX, fit.originX + 30) << "the pan moved the course with the pointer";
    EXPECT_EQ(kept.originY, fit.originY + 20);
    EXPECT_EQ(slotsOf(findNo(s.pBas, 2)), (std::array<std::int16_t, ELEMENT_SLOTS>{50, 40, 155, 40, 0, 0, 0}))
        << "only the drag without Space moved the end";
    EXPECT_EQ(headlessPointerShape(), PointerShape::Arrow) << "the pan's hand is gone again";
}

// The status line's unit follows the pointer through a drag of a wall's
// end, whose motions direct editing reads itself: after the release it
// names the unit the end was dropped on, not the one the press was on.
TEST_F(LargeViewTest, AfterADragTheStatusLineNamesTheUnitUnderThePointer)
{
    LargeViewMemory memory;
    Session& s = session();
    s.largeView = true;
    const LargePlace fit = fitPlace(200, 100);
    // The middle pixel of the wall's end 2, unit (150, 40), dragged five
    // units right.
    const Spot end = middleOfUnit(fit, 150, 40);
    const Spot dropped{end.x + 5 * fit.zoom, end.y};
    const std::vector<InputEvent> drag = {
        moveTo(end), pointerEvent(InputKind::PointerPress, end.x, end.y, PointerButton::Left),
        moveTo({end.x + 2 * fit.zoom, end.y}), moveTo(dropped),
        pointerEvent(InputKind::PointerRelease, dropped.x, dropped.y, PointerButton::Left)};
    std::string shown;
    pushEventStages({drag, {keyEvent(KEY_EXTENDED, SCAN_F4)}},
                    [&](int) { shown = screenText(8, LARGE_STATUS_Y, 39); });
    DirectEdit direct;
    runLargeView(memory, direct, s, document());
    setKeysExhaustedHandler(nullptr);
    ASSERT_EQ(wallX2(*findNo(s.pBas, 2)), 155) << "the drag moved the end";
    EXPECT_NE(shown.find("x: 155  y: 40"), std::string::npos) << shown;
}

TEST_F(LargeViewTest, EscWithNothingSelectedGoesBackButFirstClearsASelection)
{
    LargeViewMemory memory;
    Session& s = session();
    s.largeView = true;
    s.selection = {2};
    pushAll({keyEvent(KEY_ESC), keyEvent(KEY_ESC)});
    DirectEdit direct;
    runLargeView(memory, direct, s, document());
    EXPECT_FALSE(s.largeView);
    EXPECT_TRUE(s.selection.empty());
}

}  // namespace

}  // namespace qxl

namespace qxl {

namespace {

TEST_F(LargeViewTest, ARecordAProblemNamesCarriesACrossInTheLargeView)
{
    addRecord(ID_SLOPE, {10, 10, 5, 5, 5});
    addRecord(ID_WALL, {11, 12, 41, 12, 0, 0});  // 4: one end on the slope, an error
    LargeViewMemory memory;
    Session& s = session();
    s.largeView = true;
    cleardevice();
    pushAll({keyEvent(KEY_EXTENDED, SCAN_F4)});
    DirectEdit direct;
    runLargeView(memory, direct, s, document());
    EXPECT_EQ(s.flagged, std::vector<int>{4}) << "the invalid wall, and not the valid one (2)";
    // The picture the loop drew before F4: the cross's middle five pixels
    // up and right of the top-right pixel of the wall's first drawn end.
    const LargePlace p = memory.placeFor(1, 200, 100);
    long x = 0, y = 0;
    drawnWallEnd(*findNo(s.pBas, 4), findSlope(s.pBas), 1, &x, &y);
    const long cx = p.originX + p.zoom * x + p.zoom - 1 + 5, cy = p.originY - p.zoom * y - 5;
    EXPECT_EQ(screenPixels[cy][cx], WHITE);
    EXPECT_EQ(screenPixels[cy - 3][cx + 3], WHITE);
    EXPECT_EQ(screenPixels[cy][cx + 2], BLACK) << "a cross, not a block";
    // Nothing marks the valid wall's first end.
    const long vx = p.originX + p.zoom * 50 + p.zoom - 1 + 5, vy = p.originY - p.zoom * 40 - 5;
    EXPECT_NE(screenPixels[vy][vx], WHITE);
}

}  // namespace

}  // namespace qxl
