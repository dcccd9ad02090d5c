// Moving records by their placed points, kept on the course.
#include "model/element_move.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "model/course_list.h"
#include "model/records.h"

namespace qxl {

namespace {

// A placed point of a record: the two slots that hold it.
struct PointSlots {
    std::int16_t* x;
    std::int16_t* y;
};

constexpr int MAX_POINTS = 2;

// The points of `e` a move changes; returns how many.  A start plate moves
// by its ball, a slope by its fixed corner, a start screen by its corner.
int movedPoints(element& e, PointSlots out[MAX_POINTS])
{
    switch (e.id) {
    case ID_STARTPLATE: out[0] = {&plateBallX(e), &plateBallY(e)}; return 1;
    case ID_HOLE: out[0] = {&holeX(e), &holeY(e)}; return 1;
    case ID_WALL:
        out[0] = {&wallX1(e), &wallY1(e)};
        out[1] = {&wallX2(e), &wallY2(e)};
        return 2;
    case ID_SLOPE: out[0] = {&slopeX(e), &slopeY(e)}; return 1;
    case ID_STARTSCREEN: out[0] = {&screenX(e), &screenY(e)}; return 1;
    default: return 0;
    }
}

long limitOf(long size)
{
    return std::clamp<long>(size, 0, INT16_MAX);
}

// The range of offsets along one axis that keep every point on 0..limit
// that lies on it now; points off it do not narrow the range.
struct OffsetRange {
    long lo, hi;
    void keep(long v, long limit)
    {
        if (v < 0 || v > limit) return;
        lo = std::max(lo, -v);
        hi = std::min(hi, limit - v);
    }
};

std::int16_t onCourse(long v, long limit)
{
    return static_cast<std::int16_t>(std::clamp<long>(v, 0, limit));
}

// Moves the points by the largest part of (dx, dy) the range allows.
UnitOffset movePoints(const std::vector<PointSlots>& points, long dx, long dy, MoveBounds bounds)
{
    const long w = limitOf(bounds.width), h = limitOf(bounds.height);
    OffsetRange rx{-2L * INT16_MAX, 2L * INT16_MAX}, ry = rx;
    for (const PointSlots& p : points) {
        rx.keep(*p.x, w);
        ry.keep(*p.y, h);
    }
    UnitOffset applied{std::clamp(dx, rx.lo, rx.hi), std::clamp(dy, ry.lo, ry.hi)};
    for (const PointSlots& p : points) {
        *p.x = onCourse(*p.x + applied.dx, w);
        *p.y = onCourse(*p.y + applied.dy, h);
    }
    return applied;
}

int judgedPoints(const element& e, CoursePoint out[MAX_POINTS])
{
    switch (e.id) {
    case ID_STARTPLATE: out[0] = {plateBallX(e), plateBallY(e)}; return 1;
    case ID_HOLE: out[0] = {holeX(e), holeY(e)}; return 1;
    case ID_WALL:
        out[0] = {wallX1(e), wallY1(e)};
        out[1] = {wallX2(e), wallY2(e)};
        return 2;
    case ID_SLOPE:
        out[0] = {slopeX(e), slopeY(e)};
        out[1] = {long{slopeX(e)} + slopeLength(e), long{slopeY(e)} + slopeWidth(e) + slopeHeight(e)};
        return 2;
    case ID_STARTSCREEN:
        // The outline's far corner: the calculator's display.
        out[0] = {screenX(e), screenY(e)};
        out[1] = {long{screenX(e)} + CALC_SCREEN_W - 1, long{screenY(e)} + CALC_SCREEN_H - 1};
        return 2;
    default: return 0;
    }
}

}  // namespace

UnitOffset moveElements(element* course, const std::vector<int>& positions, long dx, long dy, MoveBounds bounds)
{
    std::vector<int> sorted = positions;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    // One walk of the list with the positions in order: linear in the course.
    std::vector<PointSlots> points;
    std::size_t next = 0;
    int position = 1;
    for (element* e = course; e != nullptr && next < sorted.size(); e = e->pNext, position++) {
        while (next < sorted.size() && sorted[next] < position) next++;
        if (next == sorted.size() || sorted[next] != position || position < 2) continue;
        PointSlots p[MAX_POINTS];
        int n = movedPoints(*e, p);
        points.insert(points.end(), p, p + n);
    }
    return movePoints(points, dx, dy, bounds);
}

UnitOffset moveWallEnd(element* course, int position, int end, long dx, long dy, MoveBounds bounds)
{
    element* e = position >= 2 && position <= countElements(course) ? findNo(course, position) : nullptr;
    if (e == nullptr || e->id != ID_WALL || (end != 1 && end != 2)) return {};
    PointSlots p = end == 1 ? PointSlots{&wallX1(*e), &wallY1(*e)} : PointSlots{&wallX2(*e), &wallY2(*e)};
    return movePoints({p}, dx, dy, bounds);
}

void keepOnCourse(element& e, MoveBounds bounds)
{
    PointSlots p[MAX_POINTS];
    int n = movedPoints(e, p);
    for (int i = 0; i < n; i++) {
        *p[i].x = onCourse(*p[i].x, limitOf(bounds.width));
        *p[i].y = onCourse(*p[i].y, limitOf(bounds.height));
    }
}

std::vector<int> elementsInside(const element* course, long x1, long y1, long x2, long y2)
{
    std::vector<int> inside;
    if (course == nullptr) return inside;
    const long left = std::min(x1, x2), right = std::max(x1, x2);
    const long bottom = std::min(y1, y2), top = std::max(y1, y2);
    int position = 2;
    for (const element* e = course->pNext; e != nullptr; e = e->pNext, position++) {
        CoursePoint p[MAX_POINTS];
        int n = judgedPoints(*e, p);
        bool all = n > 0;
        for (int i = 0; i < n; i++)
            all = all && p[i].x >= left && p[i].x <= right && p[i].y >= bottom && p[i].y <= top;
        if (all) inside.push_back(position);
    }
    return inside;
}

CoursePoint placedPoint(const element& e)
{
    CoursePoint p[MAX_POINTS];
    if (judgedPoints(e, p) == 0) return {};
    return {p[0].x, p[0].y};
}

}  // namespace qxl
