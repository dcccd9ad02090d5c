// Moving records by their placed points, kept on the course.
#include "model/element_move.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>

#include "model/course_list.h"
#include "model/element_kinds.h"
#include "model/element_shape.h"
#include "model/records.h"
#include "model/slope.h"

namespace qxl {

namespace {

constexpr int MAX_POINTS = MAX_KIND_POINTS;

// The points of `e` a move changes (its kind's row); returns how many.
int movedPoints(element& e, PointSlots out[MAX_POINTS])
{
    const ElementKind* kind = elementKind(e.id);
    return kind == nullptr ? 0 : kind->movedPoints(e, out);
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
    const ElementKind* kind = elementKind(e.id);
    return kind == nullptr ? 0 : kind->judgedPoints(e, out);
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

namespace {

// The coordinate of a point on the mirror's axis.
std::int16_t& along(const PointSlots& p, MirrorAxis axis)
{
    return axis == MirrorAxis::LeftRight ? *p.x : *p.y;
}

std::int16_t toSlot16(long v)
{
    return static_cast<std::int16_t>(std::clamp<long>(v, INT16_MIN, INT16_MAX));
}

// The units `e` covers along the axis on a flat course: its figure's.
// False for a record without one.
bool footprint(const element& e, MirrorAxis axis, long* lo, long* hi)
{
    const ElementShape shape = elementShape(e, CourseSlope{nullptr});
    if (shape.count == 0) return false;
    *lo = LONG_MAX;
    *hi = LONG_MIN;
    for (int i = 0; i < shape.count; i++) {
        const UnitSegment& g = shape.segments[i];
        const long a = axis == MirrorAxis::LeftRight ? g.x1 : g.y1, b = axis == MirrorAxis::LeftRight ? g.x2 : g.y2;
        *lo = std::min({*lo, a, b});
        *hi = std::max({*hi, a, b});
    }
    return true;
}

// `e` mirrored so that what it covers along the axis, lo..hi, becomes
// sum - hi..sum - lo: its kind turns its figure where it stands, then its
// points move so that the turned figure lies at the mirrored place.
// Returns whether the kind could only move it.
bool mirrorOne(element& e, MirrorAxis axis, long sum)
{
    const ElementKind* kind = elementKind(e.id);
    long lo, hi, newLo, newHi;
    if (kind == nullptr || kind->mirrorInPlace == nullptr || !footprint(e, axis, &lo, &hi)) return false;
    const bool onlyMoved = kind->mirrorInPlace(e, axis);
    footprint(e, axis, &newLo, &newHi);
    const long shift = sum - hi - newLo;
    PointSlots p[MAX_POINTS];
    const int n = movedPoints(e, p);
    for (int i = 0; i < n; i++) along(p[i], axis) = toSlot16(along(p[i], axis) + shift);
    return onlyMoved;
}

}  // namespace

bool mirrorElements(element* course, const std::vector<int>& positions, MirrorAxis axis)
{
    std::vector<int> sorted = positions;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    std::vector<element*> records;
    std::size_t next = 0;
    int position = 1;
    for (element* e = course; e != nullptr && next < sorted.size(); e = e->pNext, position++) {
        while (next < sorted.size() && sorted[next] < position) next++;
        if (next < sorted.size() && sorted[next] == position && position >= 2) records.push_back(e);
    }
    long lo = LONG_MAX, hi = LONG_MIN;
    for (element* e : records) {
        long a, b;
        if (!footprint(*e, axis, &a, &b)) continue;
        lo = std::min(lo, a);
        hi = std::max(hi, b);
    }
    if (lo > hi) return false;
    bool onlyMoved = false;
    for (element* e : records) onlyMoved = mirrorOne(*e, axis, lo + hi) || onlyMoved;
    return onlyMoved;
}

UnitOffset moveWallEnd(element* course, int position, int end, long dx, long dy, MoveBounds bounds)
{
    element* e = position >= 2 && position <= countElements(course) ? findNo(course, position) : nullptr;
    if (e == nullptr || e->id != ID_WALL) return {};
    // A wall's moved points are its ends, in order.
    PointSlots p[MAX_POINTS];
    if (end < 1 || end > movedPoints(*e, p)) return {};
    return movePoints({p[end - 1]}, dx, dy, bounds);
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
