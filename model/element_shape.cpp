// The drawing of each kind of record in course units: the course view draws
// these segments, and hit testing measures the distance to them.  Which
// figure a kind has is its row's (element_kinds.cpp).
#include "model/element_shape.h"

#include <cstdint>
#include <algorithm>
#include <cstdlib>

#include "model/element_kinds.h"
#include "model/kind_figures.h"
#include "model/plate_shape.h"
#include "model/records.h"

namespace qxl {

namespace {

void add(ElementShape& s, long x1, long y1, long x2, long y2)
{
    if (s.count < MAX_SHAPE_SEGMENTS) s.segments[s.count++] = {x1, y1, x2, y2};
}

void addRect(ElementShape& s, long x1, long y1, long x2, long y2)
{
    add(s, x1, y1, x2, y1);
    add(s, x1, y2, x2, y2);
    add(s, x1, y1, x1, y2);
    add(s, x2, y1, x2, y2);
}

void plateShape(ElementShape& s, const element& e)
{
    long x = plateBallX(e), y = plateBallY(e);
    // The ball's four rows.
    add(s, x - 1, y + 1, x, y + 1);
    add(s, x - 2, y, x + 1, y);
    add(s, x - 2, y - 1, x + 1, y - 1);
    add(s, x - 1, y - 2, x, y - 2);
    int direction = plateDirection(e);
    if (direction < 0 || direction >= PLATE_DIRECTIONS) return;  // a foreign value: the ball alone
    const PlateShape& p = PLATE_SHAPES[direction];
    addRect(s, x + p.matX1, y + p.matY1, x + p.matX2, y + p.matY2);
    long s1 = plateSide1(e), s2 = plateSide2(e);
    if (p.sidesVertical) {
        add(s, x + p.sideAt, y + SIDE_1_START, x + p.sideAt, y + SIDE_1_START + s1);
        add(s, x + p.sideAt, y + SIDE_2_START, x + p.sideAt, y + SIDE_2_START - s2);
    } else {
        add(s, x + SIDE_1_START, y + p.sideAt, x + SIDE_1_START + s1, y + p.sideAt);
        add(s, x + SIDE_2_START, y + p.sideAt, x + SIDE_2_START - s2, y + p.sideAt);
    }
}

void holeShape(ElementShape& s, const element& e, CourseSlope slope)
{
    long x = holeX(e), y = holeY(e);
    int h = slopeHeightAt(x, y, slope);
    if (h > 0) y += h;
    // The ring: a top and a bottom run, four corner units, two side runs.
    add(s, x - 1, y + 2, x, y + 2);
    add(s, x - 1, y - 3, x, y - 3);
    add(s, x - 2, y + 1, x - 2, y + 1);
    add(s, x - 2, y - 2, x - 2, y - 2);
    add(s, x + 1, y + 1, x + 1, y + 1);
    add(s, x + 1, y - 2, x + 1, y - 2);
    add(s, x - 3, y, x - 3, y - 1);
    add(s, x + 2, y, x + 2, y - 1);
}

void slopeShape(ElementShape& s, const element& e)
{
    long x0 = slopeX(e), y0 = slopeY(e);
    long length = slopeLength(e), width = slopeWidth(e), height = slopeHeight(e);
    add(s, x0, y0, x0 + length, y0);
    add(s, x0 + length, y0, x0 + length, y0 + width + height);
    add(s, x0, y0, x0 + length, y0 + height);
    add(s, x0, y0 + width, x0 + length, y0 + width + height);
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The minor-axis offset of step `step` on a line of `major` (non-zero) by
// `minor`: step * minor / major rounded to nearest, halves upward.
std::int64_t offsetAt(std::int64_t step, std::int64_t major, std::int64_t minor)
{
    std::int64_t am = major < 0 ? -major : major;
    std::int64_t e = major < 0 ? -minor : minor;
    return floorDiv(2 * step * e + am, 2 * am);
}

// The distance along a line whose major axis runs from `from` by `major`
// units, with minor axis from `minorFrom` by `minor`, to the unit at major
// position `pm` and minor position `pn`.
int lineDistance(std::int64_t from, std::int64_t major, std::int64_t minorFrom, std::int64_t minor,
                 std::int64_t pm, std::int64_t pn)
{
    int best = FAR_AWAY;
    for (std::int64_t m = pm - 1; m <= pm + 1; m++) {
        std::int64_t step = m - from;
        if ((major >= 0 && (step < 0 || step > major)) || (major < 0 && (step > 0 || step < major))) continue;
        std::int64_t n = major == 0 ? minorFrom : minorFrom + offsetAt(step, major, minor);
        std::int64_t d = std::max(std::llabs(m - pm), std::llabs(n - pn));
        if (d < best) best = static_cast<int>(d);
    }
    return best;
}

}  // namespace

// The base record draws nothing here (it is the outline).
void baseFigure(ElementShape&, const element&, CourseSlope) {}
void plateFigure(ElementShape& s, const element& e, CourseSlope) { plateShape(s, e); }
void holeFigure(ElementShape& s, const element& e, CourseSlope slope) { holeShape(s, e, slope); }
void wallFigure(ElementShape& s, const element& e, CourseSlope slope)
{
    long x1, y1, x2, y2;
    drawnWallEnd(e, slope, 1, &x1, &y1);
    drawnWallEnd(e, slope, 2, &x2, &y2);
    add(s, x1, y1, x2, y2);
}
void slopeFigure(ElementShape& s, const element& e, CourseSlope) { slopeShape(s, e); }
void screenFigure(ElementShape& s, const element& e, CourseSlope)
{
    addRect(s, screenX(e), screenY(e), screenX(e) + CALC_SCREEN_W - 1, screenY(e) + CALC_SCREEN_H - 1);
}

void wallHandles(ShapeHandles& h, const element& e, CourseSlope slope)
{
    for (int end = 1; end <= 2; end++) {
        ShapeHandle& at = h.at[h.count++];
        drawnWallEnd(e, slope, end, &at.x, &at.y);
        at.freeEnd = (end == 1 ? wallEndPoint1(e) : wallEndPoint2(e)) != 0;
    }
}

void cornerHandles(ShapeHandles& h, const element& e, CourseSlope slope)
{
    const ElementShape shape = elementShape(e, slope);
    if (shape.count == 0) return;
    long left = shape.segments[0].x1, right = left, bottom = shape.segments[0].y1, top = bottom;
    for (int i = 0; i < shape.count; i++) {
        const UnitSegment& g = shape.segments[i];
        left = std::min({left, g.x1, g.x2});
        right = std::max({right, g.x1, g.x2});
        bottom = std::min({bottom, g.y1, g.y2});
        top = std::max({top, g.y1, g.y2});
    }
    h.at[h.count++] = {left, bottom, false};
    h.at[h.count++] = {right, bottom, false};
    h.at[h.count++] = {right, top, false};
    h.at[h.count++] = {left, top, false};
}

ElementShape elementShape(const element& e, CourseSlope slope)
{
    ElementShape s;
    if (const ElementKind* k = elementKind(e.id)) k->figure(s, e, slope);
    return s;
}

int unitDistance(const UnitSegment& seg, long x, long y)
{
    std::int64_t dx = std::int64_t{seg.x2} - seg.x1, dy = std::int64_t{seg.y2} - seg.y1;
    if (std::llabs(dx) >= std::llabs(dy)) return lineDistance(seg.x1, dx, seg.y1, dy, x, y);
    return lineDistance(seg.y1, dy, seg.x1, dx, y, x);
}

int shapeDistance(const ElementShape& shape, long x, long y)
{
    int best = FAR_AWAY;
    for (int i = 0; i < shape.count; i++) best = std::min(best, unitDistance(shape.segments[i], x, y));
    return best;
}

void drawnWallEnd(const element& e, CourseSlope slope, int end, long* x, long* y)
{
    *x = end == 2 ? wallX2(e) : wallX1(e);
    *y = end == 2 ? wallY2(e) : wallY1(e);
    int h = slopeHeightAt(*x, *y, slope);
    if (h > 0) *y += h;
}

ShapeHandles shapeHandles(const element& e, CourseSlope slope)
{
    ShapeHandles h;
    if (const ElementKind* k = elementKind(e.id)) k->handles(h, e, slope);
    return h;
}

}  // namespace qxl
