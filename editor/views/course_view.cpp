// The course view in the upper half of the screen: the outline, the start
// screen with the ball's direction, and every record drawn by its kind, with
// the record under edit drawn last in its own colour.
#include "editor/views/course_view.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "editor/views/layout.h"
#include "editor/views/marked_records.h"
#include "editor/views/scaled_drawing.h"
#include "editor/document/session.h"
#include "model/circle_constant.h"
#include "model/course_list.h"
#include "model/extended_precision.h"
#include "model/plate_shape.h"
#include "model/records.h"
#include "model/slope.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// The start screen is the calculator's display: 94 x 62 units.
constexpr long START_SCREEN_W = 94;
constexpr long START_SCREEN_H = 62;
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

void drawStartScreen(const CourseDrawing& d)
{
    const element* screen = findID(d.course, ID_STARTSCREEN);
    if (screen == nullptr) return;
    setcolor(LIGHTGRAY);
    long x = screenX(*screen), y = screenY(*screen);
    Rect(d.view, x, y, x + START_SCREEN_W - 1, y + START_SCREEN_H - 1);
    drawBallDirection(d, screen);
}

// A 4 x 4 spot with its corners cut, centred on (x - 0.5, y - 0.5).
void drawBall(const CourseDrawing& d, long x, long y)
{
    Horiz(d.view, y + 1, x - 1, x);
    Horiz(d.view, y, x - 2, x + 1);
    Horiz(d.view, y - 1, x - 2, x + 1);
    Horiz(d.view, y - 2, x - 1, x);
}

void drawStartPlate(const CourseDrawing& d, const element* e)
{
    long x = plateBallX(*e), y = plateBallY(*e);
    long s1 = plateSide1(*e), s2 = plateSide2(*e);
    drawBall(d, x, y);
    int direction = plateDirection(*e);
    if (direction < 0 || direction > 3) return;  // a foreign value: the ball alone
    const PlateShape& p = PLATE_SHAPES[direction];
    Rect(d.view, x + p.matX1, y + p.matY1, x + p.matX2, y + p.matY2);
    if (p.sidesVertical) {
        Vert(d.view, x + p.sideAt, y + SIDE_1_START, y + SIDE_1_START + s1);
        Vert(d.view, x + p.sideAt, y + SIDE_2_START, y + SIDE_2_START - s2);
    } else {
        Horiz(d.view, y + p.sideAt, x + SIDE_1_START, x + SIDE_1_START + s1);
        Horiz(d.view, y + p.sideAt, x + SIDE_2_START, x + SIDE_2_START - s2);
    }
}

// A ring of 6 x 6 units around (x - 0.5, y - 0.5), lifted by the ground
// height where the hole lies on the slope.
void drawHole(const CourseDrawing& d, const element* e)
{
    long x = holeX(*e), y = holeY(*e);
    int h = slopeHeightAt(x, y, d.slope);
    if (h > 0) y += h;
    Horiz(d.view, y + 2, x - 1, x);
    Horiz(d.view, y - 3, x - 1, x);
    Pt(d.view, x - 2, y + 1);
    Pt(d.view, x - 2, y - 2);
    Pt(d.view, x + 1, y + 1);
    Pt(d.view, x + 1, y - 2);
    Vert(d.view, x - 3, y, y - 1);
    Vert(d.view, x + 2, y, y - 1);
}

// A wall, with each end lifted by the ground height where it lies on the
// slope.  A wall with exactly one end on the slope is red (light red while it
// is the highlighted record), and marked end points are white.
void drawWall(const CourseDrawing& d, const element* e)
{
    long x1 = wallX1(*e), y1 = wallY1(*e), x2 = wallX2(*e), y2 = wallY2(*e);
    int h1 = slopeHeightAt(x1, y1, d.slope);
    int h2 = slopeHeightAt(x2, y2, d.slope);
    long lift1 = h1 == -1 ? 0 : h1, lift2 = h2 == -1 ? 0 : h2;
    int color = getcolor();
    if ((h1 == -1) != (h2 == -1)) setcolor(color == LIGHTBLUE ? LIGHTRED : RED);
    Line(d.view, x1, y1 + lift1, x2, y2 + lift2);
    setcolor(WHITE);
    if (wallEndPoint1(*e) != 0) Pt(d.view, x1, y1 + lift1);
    if (wallEndPoint2(*e) != 0) Pt(d.view, x2, y2 + lift2);
    setcolor(color);
}

// The slope in an oblique view, height shown as an upward shift: the ground
// line, the high end and the near and far edges of the surface.  The low end
// at x0 has no line.
void drawSlope(const CourseDrawing& d, const element* e)
{
    long x0 = slopeX(*e), y0 = slopeY(*e);
    long length = slopeLength(*e), width = slopeWidth(*e), height = slopeHeight(*e);
    Horiz(d.view, y0, x0, x0 + length);
    Vert(d.view, x0 + length, y0, y0 + width + height);
    Line(d.view, x0, y0, x0 + length, y0 + height);
    Line(d.view, x0, y0 + width, x0 + length, y0 + width + height);
}

// The base record is the outline and the start screen is drawn before the
// records; other kinds draw nothing.
void drawElement(const CourseDrawing& d, const element* e)
{
    switch (e->id) {
    case ID_STARTPLATE:
        drawStartPlate(d, e);
        break;
    case ID_HOLE:
        drawHole(d, e);
        break;
    case ID_WALL:
        drawWall(d, e);
        break;
    case ID_SLOPE:
        drawSlope(d, e);
        break;
    default:
        break;
    }
}

}  // namespace

CourseView courseView(const Session& s)
{
    return CourseView{s.course, s.courseWidth, s.courseHeight, s.zoom, s.originX, s.originY, s.pBas, &s.selection};
}

void drawCourseView(const CourseView& s, const element* cur)
{
    int oldColor = getcolor();
    setCourseViewport(s);
    clearviewport();
    const CourseDrawing d{{s.zoom, static_cast<long>(s.courseHeight) + 2}, s.first, findSlope(s.first)};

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
    }
    if (cur != nullptr) {
        setcolor(LIGHTBLUE);
        drawElement(d, cur);
    }

    setviewport(0, 0, MaxX, MaxY, 0);
    setcolor(oldColor);
}

}  // namespace qxl
