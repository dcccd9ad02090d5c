// The course view in the upper half of the screen: the outline, the start
// screen with the ball's direction, and every record drawn by its kind, with
// the record under edit drawn last in its own colour.
#include "editor/course_view.h"

#include <cmath>
#include <cstdint>

#include "editor/editor_globals.h"
#include "model/course_table.h"
#include "model/extended_precision.h"
#include "model/slope.h"
#include "toolkit/graphics.h"
#include "toolkit/scaled.h"

namespace {

// The start screen is the calculator's display: 94 x 62 units.
constexpr long START_SCREEN_W = 94;
constexpr long START_SCREEN_H = 62;
// The ball's direction line runs from 1 to 27 units out from its centre.
constexpr Extended DIRECTION_FROM = 1;
constexpr Extended DIRECTION_TO = 27;

// The mat and the side walls of a start plate, relative to the ball, for one
// direction of play.  The four rows are one shape turned about the ball's
// centre (x - 0.5, y - 0.5); side 1 starts at +5 and side 2 at -6 across the
// direction of play, on the line `sideAt` along it.
struct PlateShape {
    int matX1, matY1, matX2, matY2;
    bool sidesVertical;  // sides run along y (directions right and left)
    int sideAt;          // x offset of vertical sides, y offset of horizontal ones
};

constexpr PlateShape PLATE_SHAPES[] = {
    {-12, -6, 15, 5, true, -3},   // 0: right
    {-6, 15, 5, -12, false, -3},  // 1: up
    {-16, -6, 11, 5, true, 2},    // 2: left
    {-6, 11, 5, -16, false, 2},   // 3: down
};
static_assert(sizeof PLATE_SHAPES / sizeof PLATE_SHAPES[0] == 4, "one shape per direction of play");

constexpr int SIDE_1_START = 5;
constexpr int SIDE_2_START = -6;

int clampToInt(long long v)
{
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int>(v);
}

// The course area: the course and its outline, two spare columns on the
// right and PXL + 1 spare rows on top.  Sizes from a foreign file may be
// anything, so the corners are formed in 64 bits.
void setCourseViewport()
{
    long long p = PXL;
    setviewport(clampToInt(winX - p), clampToInt(winY - p * banY - p - 1), clampToInt(winX + p * banX + p + 1),
                clampToInt(winY + 2 * p - 1), 1);
}

// The ball's direction from the start screen's angle, when one is set and the
// course has a start plate to start from.
void drawBallDirection(const element* screen)
{
    const element* plate = findID(pBas, ID_STARTPLATE);
    if (screen->coords[4] == -1 || plate == nullptr) return;
    Extended a = screen->coords[4] * static_cast<Extended>(PI) / 180;
    Extended c = cos(a), s = sin(a);
    // Measured from the ball's centre (X - 0.5, Y - 0.5); every end is cut
    // toward zero before it becomes a unit.
    Extended cx = plate->coords[1] - static_cast<Extended>(0.5);
    Extended cy = plate->coords[2] - static_cast<Extended>(0.5);
    Line(static_cast<long>(cx + DIRECTION_FROM * c), static_cast<long>(cy + DIRECTION_FROM * s),
         static_cast<long>(cx + DIRECTION_TO * c), static_cast<long>(cy + DIRECTION_TO * s));
}

void drawStartScreen()
{
    const element* screen = findID(pBas, ID_STARTSCREEN);
    if (screen == nullptr) return;
    setcolor(LIGHTGRAY);
    long x = screen->coords[0], y = screen->coords[1];
    Rect(x, y, x + START_SCREEN_W - 1, y + START_SCREEN_H - 1);
    drawBallDirection(screen);
}

// A 4 x 4 spot with its corners cut, centred on (x - 0.5, y - 0.5).
void drawBall(long x, long y)
{
    Horiz(y + 1, x - 1, x);
    Horiz(y, x - 2, x + 1);
    Horiz(y - 1, x - 2, x + 1);
    Horiz(y - 2, x - 1, x);
}

void drawStartPlate(const element* e)
{
    long x = e->coords[1], y = e->coords[2];
    long s1 = e->coords[5], s2 = e->coords[6];
    drawBall(x, y);
    int direction = e->coords[0];
    if (direction < 0 || direction > 3) return;  // a foreign value: the ball alone
    const PlateShape& p = PLATE_SHAPES[direction];
    Rect(x + p.matX1, y + p.matY1, x + p.matX2, y + p.matY2);
    if (p.sidesVertical) {
        Vert(x + p.sideAt, y + SIDE_1_START, y + SIDE_1_START + s1);
        Vert(x + p.sideAt, y + SIDE_2_START, y + SIDE_2_START - s2);
    } else {
        Horiz(y + p.sideAt, x + SIDE_1_START, x + SIDE_1_START + s1);
        Horiz(y + p.sideAt, x + SIDE_2_START, x + SIDE_2_START - s2);
    }
}

// A ring of 6 x 6 units around (x - 0.5, y - 0.5), lifted by the ground
// height where the hole lies on the slope.
void drawHole(const element* e, CourseSlope slope)
{
    long x = e->coords[3], y = e->coords[4];
    int h = BackeOfs(x, y, slope);
    if (h > 0) y += h;
    Horiz(y + 2, x - 1, x);
    Horiz(y - 3, x - 1, x);
    Pt(x - 2, y + 1);
    Pt(x - 2, y - 2);
    Pt(x + 1, y + 1);
    Pt(x + 1, y - 2);
    Vert(x - 3, y, y - 1);
    Vert(x + 2, y, y - 1);
}

// A wall, with each end lifted by the ground height where it lies on the
// slope.  A wall with exactly one end on the slope is red (light red while it
// is the highlighted record), and marked end points are white.
void drawWall(const element* e, CourseSlope slope)
{
    long x1 = e->coords[0], y1 = e->coords[1], x2 = e->coords[2], y2 = e->coords[3];
    int h1 = BackeOfs(x1, y1, slope);
    int h2 = BackeOfs(x2, y2, slope);
    long lift1 = h1 == -1 ? 0 : h1, lift2 = h2 == -1 ? 0 : h2;
    int color = getcolor();
    if ((h1 == -1) != (h2 == -1)) setcolor(color == LIGHTBLUE ? LIGHTRED : RED);
    Line(x1, y1 + lift1, x2, y2 + lift2);
    setcolor(WHITE);
    if (e->coords[4] != 0) Pt(x1, y1 + lift1);
    if (e->coords[5] != 0) Pt(x2, y2 + lift2);
    setcolor(color);
}

// The slope in an oblique view, height shown as an upward shift: the ground
// line, the high end and the near and far edges of the surface.  The low end
// at x0 has no line.
void drawSlope(const element* e)
{
    long x0 = e->coords[0], y0 = e->coords[1];
    long length = e->coords[2], width = e->coords[3], height = e->coords[4];
    Horiz(y0, x0, x0 + length);
    Vert(x0 + length, y0, y0 + width + height);
    Line(x0, y0, x0 + length, y0 + height);
    Line(x0, y0 + width, x0 + length, y0 + width + height);
}

// The base record is the outline and the start screen is drawn before the
// records; other kinds draw nothing.  `slope` is the current course's.
void drawElement(const element* e, CourseSlope slope)
{
    switch (e->id) {
    case ID_STARTPLATE:
        drawStartPlate(e);
        break;
    case ID_HOLE:
        drawHole(e, slope);
        break;
    case ID_WALL:
        drawWall(e, slope);
        break;
    case ID_SLOPE:
        drawSlope(e);
        break;
    default:
        break;
    }
}

}  // namespace

void drawLevel(element* ptr, element* cur)
{
    int oldColor = getcolor();
    setCourseViewport();
    clearviewport();

    setcolor(MAGENTA);
    Rect(-1, -1, banX, banY);
    drawStartScreen();

    // The lookups use the current course's slope; found once, not per point.
    const CourseSlope slope = findSlope(pBas);
    setcolor(LIGHTGREEN);
    for (const element* e = ptr; e != nullptr; e = e->pNext)
        if (e != cur) drawElement(e, slope);
    if (cur != nullptr) {
        setcolor(LIGHTBLUE);
        drawElement(cur, slope);
    }

    setviewport(0, 0, MaxX, MaxY, 0);
    setcolor(oldColor);
}
