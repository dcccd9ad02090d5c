// The course view in the upper half of the screen: the outline, the start
// screen with the ball's direction, and every record drawn by its kind, with
// the record under edit drawn last in its own colour.
#include "editor/views/course_view.h"

#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <vector>

#include "editor/views/course_grid.h"
#include "editor/views/large_place.h"
#include "editor/views/layout.h"
#include "editor/views/marked_records.h"
#include "editor/views/scaled_drawing.h"
#include "model/circle_constant.h"
#include "model/course_list.h"
#include "model/extended_precision.h"
#include "model/element_shape.h"
#include "model/records.h"
#include "model/slope.h"
#include "model/wall_kind.h"
#include "toolkit/floor_division.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// The ball's direction line runs from 1 to 27 units out from its centre.
constexpr Extended DIRECTION_FROM = 1;
constexpr Extended DIRECTION_TO = 27;

// What every part of the course view draws with: the scaled view, the
// current course, whose start plate and start screen the parts look up, and
// its slope, found once for every lookup of the pass rather than per point.
struct CourseDrawing {
    ScaledView view;
    const element* course;
    CourseSlope slope;
    bool large = false;             // the large view: invalid walls dashed, records outside dimmed
    int width = 0, height = 0;      // the course's size, for what lies outside it
};

int clampToInt(long long v)
{
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int>(v);
}

// The course area: the course and its outline, two spare columns on the
// right and zoom + 1 spare rows on top.  Sizes from a foreign file may be
// anything, so the corners are formed in 64 bits.
void setCourseViewport(const CourseView& s)
{
    long long p = s.zoom;
    setviewport(clampToInt(s.originX - p), clampToInt(s.originY - p * s.courseHeight - p - 1),
                clampToInt(s.originX + p * s.courseWidth + p + 1), clampToInt(s.originY + 2 * p - 1), 1);
    // A course larger than the size question gives (a foreign file) would
    // reach over the frame, the menu bar and the prompts: it is cut to the
    // upper half inside the frame.
    limitviewport(1, 1, MaxX - 1, MaxY / 2 - 1);
}

// The large view: its whole picture cleared, the grid drawn, and a viewport
// over that picture whose scaled units still put unit (0, 0) at the origin,
// however far right or down of the picture's corner the course lies.
ScaledView setLargeViewport(const CourseView& s)
{
    const RasterRect a = largeViewArea();
    setviewport(a.left, a.top, a.right, a.bottom, 1);
    clearviewport();
    if (s.grid) drawCourseGrid(s.zoom, s.originX, s.originY, a);
    const long long z = s.zoom < 1 ? 1 : s.zoom;
    const long leftUnit = static_cast<long>(floorDiv(a.left - static_cast<long long>(s.originX), z));
    const long topRow = -static_cast<long>(floorDiv(a.top - static_cast<long long>(s.originY) - z + 1, z));
    setviewport(clampToInt(s.originX + z * leftUnit), clampToInt(s.originY - z * topRow + z - 1), a.right, a.bottom, 1);
    limitviewport(a.left, a.top, a.right, a.bottom);
    return {static_cast<int>(z), topRow, leftUnit};
}

// The course view's own area cleared, and its scaled units.
ScaledView setSmallViewport(const CourseView& s)
{
    setCourseViewport(s);
    clearviewport();
    return {s.zoom, static_cast<long>(s.courseHeight) + 2};
}

// The ball's direction from the start screen's angle, when one is set and the
// course has a start plate to start from.
void drawBallDirection(const CourseDrawing& d, const element* screen)
{
    const element* plate = findID(d.course, ID_STARTPLATE);
    if (screenAngle(*screen) == STANDARD || plate == nullptr) return;
    Extended a = screenAngle(*screen) * static_cast<Extended>(PI) / 180;
    Extended c = cos(a), s = sin(a);
    // Measured from the ball's centre (X - 0.5, Y - 0.5); every end is cut
    // toward zero before it becomes a unit.
    Extended cx = plateBallX(*plate) - static_cast<Extended>(0.5);
    Extended cy = plateBallY(*plate) - static_cast<Extended>(0.5);
    Line(d.view, static_cast<long>(cx + DIRECTION_FROM * c), static_cast<long>(cy + DIRECTION_FROM * s),
         static_cast<long>(cx + DIRECTION_TO * c), static_cast<long>(cy + DIRECTION_TO * s));
}

// One run of a shape (model/element_shape.h) in scaled units: a unit, a
// row, a column or a sloping line.
void drawSegment(const CourseDrawing& d, const UnitSegment& g)
{
    if (g.x1 == g.x2 && g.y1 == g.y2)
        Pt(d.view, g.x1, g.y1);
    else if (g.y1 == g.y2)
        Horiz(d.view, g.y1, g.x1, g.x2);
    else if (g.x1 == g.x2)
        Vert(d.view, g.x1, g.y1, g.y2);
    else
        Line(d.view, g.x1, g.y1, g.x2, g.y2);
}

// The figure of `e` as hit testing sees it: what the course view draws of a
// record is its shape, made once in the model.
void drawShape(const CourseDrawing& d, const element& e)
{
    const ElementShape shape = elementShape(e, d.slope);
    for (int i = 0; i < shape.count; i++) drawSegment(d, shape.segments[i]);
}

void drawStartScreen(const CourseDrawing& d)
{
    const element* screen = findID(d.course, ID_STARTSCREEN);
    if (screen == nullptr) return;
    setcolor(LIGHTGRAY);
    drawShape(d, *screen);
    drawBallDirection(d, screen);
}

// Every other run of DASH units of the wall's line blanked again, its ends
// kept: the units walked as Line walks them (round(step * minor / major),
// exact in integers for the lengths a course holds).
constexpr long DASH = 3;

void dashLine(const CourseDrawing& d, const UnitSegment& g)
{
    const long long dx = static_cast<long long>(g.x2) - g.x1, dy = static_cast<long long>(g.y2) - g.y1;
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const long long major = alongX ? dx : dy, minor = alongX ? dy : dx;
    const long long am = std::llabs(major), e = major < 0 ? -minor : minor, sign = major < 0 ? -1 : 1;
    if (am < 3 * DASH) return;
    const int color = getcolor();
    setcolor(BLACK);
    for (long long t = DASH; t <= am - DASH; t++) {
        if ((t / DASH) % 2 == 0) continue;
        const long long s = sign * t;
        const long long num = 2 * s * e + am, den = 2 * am;
        const long long offset = num / den - ((num % den != 0 && num < 0) ? 1 : 0);
        if (alongX)
            Pt(d.view, static_cast<long>(g.x1 + s), static_cast<long>(g.y1 + offset));
        else
            Pt(d.view, static_cast<long>(g.x1 + offset), static_cast<long>(g.y1 + s));
    }
    setcolor(color);
}

// A wall with exactly one end on the slope is red (light red while it is the
// highlighted record), and in the large view dashed too, so that it shows
// also to a user who cannot tell red from green; marked end points are
// white, where the shape draws the ends.
void drawWall(const CourseDrawing& d, const element& e)
{
    int color = getcolor();
    const bool invalid = classifyWall(&e, d.slope) == WallKind::Invalid;
    if (invalid) setcolor(color == LIGHTBLUE ? LIGHTRED : RED);
    drawShape(d, e);
    if (invalid && d.large) {
        const ElementShape shape = elementShape(e, d.slope);
        for (int i = 0; i < shape.count; i++) dashLine(d, shape.segments[i]);
    }
    setcolor(WHITE);
    long x, y;
    if (wallEndPoint1(e) != 0) {
        drawnWallEnd(e, d.slope, 1, &x, &y);
        Pt(d.view, x, y);
    }
    if (wallEndPoint2(e) != 0) {
        drawnWallEnd(e, d.slope, 2, &x, &y);
        Pt(d.view, x, y);
    }
    setcolor(color);
}

// Whether any unit of the record's figure lies outside the course, 0 to its
// width and height, where the large view shows it dimmed.
bool outsideCourse(const CourseDrawing& d, const element& e)
{
    const ElementShape shape = elementShape(e, d.slope);
    for (int i = 0; i < shape.count; i++) {
        const UnitSegment& g = shape.segments[i];
        for (long x : {g.x1, g.x2})
            if (x < 0 || x > d.width) return true;
        for (long y : {g.y1, g.y2})
            if (y < 0 || y > d.height) return true;
    }
    return false;
}

// The dim colour of each bright one the records are drawn in.
int dimmed(int color)
{
    switch (color) {
    case LIGHTGREEN: return GREEN;
    case LIGHTBLUE: return BLUE;
    case LIGHTRED: return RED;
    default: return color;
    }
}

// The base record is the outline and the start screen is drawn before the
// records; every other kind is its shape, a wall with its colours.  In the
// large view a record outside the course is drawn in dim colours.
void drawElement(const CourseDrawing& d, const element* e)
{
    if (e->id == ID_STARTSCREEN) return;
    const int color = getcolor();
    if (d.large && outsideCourse(d, *e)) setcolor(dimmed(color));
    if (e->id == ID_WALL)
        drawWall(d, *e);
    else
        drawShape(d, *e);
    setcolor(color);
}

// Handles on every selected record, over everything else: a selection shows
// by its shape as well as its colour, also on a red wall and to a user who
// cannot tell light blue from green.  Yellow outlines; a free end point's
// handle is filled white, as the end point itself is.
void drawHandles(const CourseDrawing& d, const element* first, const std::vector<int>& marked, const element* cur)
{
    SelectionWalk walk(marked);
    int position = 1;
    for (const element* e = first; e != nullptr; e = e->pNext, position++) {
        if (e == cur || !walk.has(position) || e->id == ID_BASE) continue;
        const ShapeHandles handles = shapeHandles(*e, d.slope);
        for (int i = 0; i < handles.count; i++) {
            const ShapeHandle& h = handles.at[i];
            setcolor(h.freeEnd ? WHITE : YELLOW);
            if (h.freeEnd) Handle(d.view, h.x, h.y, true);
            setcolor(YELLOW);
            Handle(d.view, h.x, h.y, false);
        }
    }
}

// A white cross beside the first handle of each record a problem names.
void drawFlags(const CourseDrawing& d, const element* first, const std::vector<int>& flagged)
{
    setcolor(WHITE);
    int position = 1;
    for (const element* e = first; e != nullptr; e = e->pNext, position++) {
        if (e->id == ID_BASE) continue;
        bool named = false;
        for (int p : flagged) named = named || p == position;
        if (!named) continue;
        const ShapeHandles handles = shapeHandles(*e, d.slope);
        if (handles.count > 0) Flag(d.view, handles.at[0].x, handles.at[0].y);
    }
}

}  // namespace

void drawCourseView(const CourseView& s, const element* cur)
{
    int oldColor = getcolor();
    const CourseDrawing d{s.large ? setLargeViewport(s) : setSmallViewport(s), s.first, findSlope(s.first), s.large,
                          s.courseWidth, s.courseHeight};

    setcolor(MAGENTA);
    Rect(d.view, -1, -1, s.courseWidth, s.courseHeight);
    drawStartScreen(d);

    // The selected records are drawn last, highlighted; with nothing selected
    // the records go in list order as always.
    const std::vector<int> marked = markedPositions(s.selection);
    setcolor(LIGHTGREEN);
    SelectionWalk unmarked(marked);
    int position = 1;
    for (const element* e = s.first; e != nullptr; e = e->pNext, position++)
        if (e != cur && !unmarked.has(position)) drawElement(d, e);
    if (!marked.empty()) {
        setcolor(LIGHTBLUE);
        SelectionWalk walk(marked);
        position = 1;
        for (const element* e = s.first; e != nullptr; e = e->pNext, position++)
            if (e != cur && walk.has(position)) drawElement(d, e);
        drawHandles(d, s.first, marked, cur);
    }
    if (cur != nullptr) {
        setcolor(LIGHTBLUE);
        drawElement(d, cur);
    }
    if (s.large && s.flagged != nullptr) drawFlags(d, s.first, *s.flagged);

    setviewport(0, 0, MaxX, MaxY, 0);
    setcolor(oldColor);
}

}  // namespace qxl
