// Scaled drawing primitives: course units become zoom x zoom pixel blocks,
// and lines are rasterised in units before they are enlarged.
#include "editor/views/scaled_drawing.h"

#include <cstdint>

#include "model/extended_precision.h"
#include "model/rounding.h"
#include "toolkit/floor_division.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// Callers pass 16-bit slots and sums of a few of them, far inside this limit.
// Clamping to it keeps every difference and product below 64 bits whatever a
// caller passes; units this far out are never on the screen.
constexpr std::int64_t COORD_LIMIT = std::int64_t{1} << 30;

// Pixel positions handed to line(): far outside any screen position but well
// inside int, so clamping an end never changes what a span shows.
constexpr std::int64_t PIXEL_LIMIT = std::int64_t{1} << 28;

std::int64_t clampCoord(long v)
{
    if (v > COORD_LIMIT) return COORD_LIMIT;
    if (v < -COORD_LIMIT) return -COORD_LIMIT;
    return v;
}

int pixel(std::int64_t v)
{
    if (v > PIXEL_LIMIT) return static_cast<int>(PIXEL_LIMIT);
    if (v < -PIXEL_LIMIT) return static_cast<int>(-PIXEL_LIMIT);
    return static_cast<int>(v);
}

std::int64_t ceilDiv(std::int64_t a, std::int64_t b)
{
    return -floorDiv(-a, b);
}

// Screen row of the bottom pixel row of unit row y, relative to the viewport.
std::int64_t unitBottomRow(const ScaledView& v, std::int64_t y)
{
    return std::int64_t{v.zoom} * v.topRow - std::int64_t{v.zoom} * y;
}

// Range of units along one axis, both ends included (empty when lo > hi).
struct UnitRange {
    std::int64_t lo, hi;
};

// The pixels a drawing call can reach, relative to the viewport: the viewport
// when it clips, otherwise the raster.  Same rule as the graphics layer.
struct PixelArea {
    std::int64_t left, top, right, bottom;
};

PixelArea drawableArea()
{
    std::int64_t l = 0, t = 0, r = SCREEN_W - 1, b = SCREEN_H - 1;
    if (viewport.clip) {
        if (viewport.left > l) l = viewport.left;
        if (viewport.top > t) t = viewport.top;
        if (viewport.right < r) r = viewport.right;
        if (viewport.bottom < b) b = viewport.bottom;
    }
    return {l - viewport.left, t - viewport.top, r - viewport.left, b - viewport.top};
}

// The first column of unit x, relative to the viewport.
std::int64_t unitLeftColumn(const ScaledView& v, std::int64_t x)
{
    return std::int64_t{v.zoom} * (x - v.leftUnit);
}

// Units x whose columns zoom*(x-leftUnit) .. +zoom-1 meet the drawable area.
UnitRange visibleColumns(const ScaledView& v)
{
    if (v.zoom < 1) return {1, 0};  // no zoom, no pixels
    PixelArea a = drawableArea();
    return {floorDiv(a.left, v.zoom) + v.leftUnit, floorDiv(a.right, v.zoom) + v.leftUnit};
}

// Units y whose rows zoom*(topRow-y)-zoom+1 .. zoom*(topRow-y) meet the area.
UnitRange visibleRows(const ScaledView& v)
{
    if (v.zoom < 1) return {1, 0};
    PixelArea a = drawableArea();
    return {v.topRow - ceilDiv(a.bottom, v.zoom), v.topRow - ceilDiv(a.top, v.zoom)};
}

// round(num / den) with the quotient formed in extended precision and then
// narrowed to single precision, halves upwards, as the course data was made:
// the same rule the export rounds with (den != 0; both are exact in
// Extended, being integers below 2^63).
int roundedQuotient(std::int64_t num, std::int64_t den)
{
    return roundHalfUp(static_cast<float>(Extended(num) / Extended(den)));
}

// Below this |num|, narrowing num / den to single precision cannot move it
// across a half: a quotient that is not a half lies at least 1 / (2 |den|)
// from one, single precision moves it by at most |num / den| * 2^-23.9, and
// a quotient that is a half is exact in single precision.  So round() of it
// equals the exact floor((2 num + den) / (2 den)).  A line's |num| never
// exceeds |dx| * |dy|, and every wall and slope edge of a course the editor
// can make stays below the limit (1019 * 1019 < 2^22).
constexpr std::int64_t EXACT_PRODUCT_LIMIT = std::int64_t{1} << 22;

// The minor-axis offsets round(s * minor / major) of a line's steps s = s0,
// s0 + 1, ...  (|minor| <= |major|, major != 0).  Short lines walk them
// exactly with integers, as floor((2 s e + d) / 2d) with d = |major| and e
// the minor delta turned to match; the numerator grows by 2e per step and
// |2e| <= 2d, so the remainder needs at most one correction.  Longer lines
// take the rounded quotient step by step.
struct OffsetWalk {
    std::int64_t s, major, minor;
    bool exact;
    std::int64_t value, remainder, denominator, increment;
};

OffsetWalk startWalk(std::int64_t s0, std::int64_t major, std::int64_t minor)
{
    OffsetWalk w{s0, major, minor, false, 0, 0, 0, 0};
    std::int64_t am = major < 0 ? -major : major, an = minor < 0 ? -minor : minor;
    w.exact = am * an < EXACT_PRODUCT_LIMIT;
    if (!w.exact) {
        w.value = roundedQuotient(s0 * minor, major);
        return w;
    }
    std::int64_t e = major < 0 ? -minor : minor;
    w.denominator = 2 * am;
    w.increment = 2 * e;
    std::int64_t numerator = 2 * s0 * e + am;
    w.value = floorDiv(numerator, w.denominator);
    w.remainder = numerator - w.value * w.denominator;
    return w;
}

void stepWalk(OffsetWalk& w)
{
    w.s++;
    if (!w.exact) {
        w.value = roundedQuotient(w.s * w.minor, w.major);
        return;
    }
    w.remainder += w.increment;
    if (w.remainder >= w.denominator) {
        w.remainder -= w.denominator;
        w.value++;
    } else if (w.remainder < 0) {
        w.remainder += w.denominator;
        w.value--;
    }
}

// The steps of a line along its major axis: the units after `from` up to and
// including `to`, cut to `visible`.  Units outside it would be clipped away
// pixel for pixel, so skipping them changes nothing on the screen and keeps a
// far-off line as cheap as a short one.
UnitRange steps(std::int64_t from, std::int64_t to, UnitRange visible)
{
    UnitRange r = to > from ? UnitRange{from + 1, to} : UnitRange{to, from - 1};
    if (r.lo < visible.lo) r.lo = visible.lo;
    if (r.hi > visible.hi) r.hi = visible.hi;
    return r;
}

// Walks the major-axis steps r of a line that starts at `start`, and hands
// each run of neighbouring steps with the same minor offset to
// fill(offset, first step, last step).
template <typename Fill>
void fillRuns(UnitRange r, std::int64_t start, std::int64_t major, std::int64_t minor, Fill fill)
{
    if (r.lo > r.hi) return;
    OffsetWalk w = startWalk(r.lo - start, major, minor);
    std::int64_t runStart = r.lo, offset = w.value;
    for (std::int64_t s = r.lo + 1; s <= r.hi; s++) {
        stepWalk(w);
        if (w.value == offset) continue;
        fill(offset, runStart, s - 1);
        runStart = s;
        offset = w.value;
    }
    fill(offset, runStart, r.hi);
}

}  // namespace

void Horiz(const ScaledView& view, long y, long x1, long x2)
{
    if (x1 > x2) {
        Horiz(view, y, x2, x1);
        return;
    }
    const std::int64_t zoom = view.zoom;
    std::int64_t r = unitBottomRow(view, clampCoord(y));
    int left = pixel(unitLeftColumn(view, clampCoord(x1)));
    int right = pixel(unitLeftColumn(view, clampCoord(x2)) + zoom - 1);
    for (int i = 0; i < zoom; i++) line(left, pixel(r - i), right, pixel(r - i));
}

void Vert(const ScaledView& view, long x, long y1, long y2)
{
    if (y1 > y2) {
        Vert(view, x, y2, y1);
        return;
    }
    const std::int64_t zoom = view.zoom;
    std::int64_t c = unitLeftColumn(view, clampCoord(x));
    int bottom = pixel(unitBottomRow(view, clampCoord(y1)));
    int top = pixel(unitBottomRow(view, clampCoord(y2)) - zoom + 1);
    for (int i = 0; i < zoom; i++) line(pixel(c + i), bottom, pixel(c + i), top);
}

void Rect(const ScaledView& view, long x1, long y1, long x2, long y2)
{
    Horiz(view, y1, x1, x2);
    Horiz(view, y2, x1, x2);
    Vert(view, x1, y1, y2);
    Vert(view, x2, y1, y2);
}

void Pt(const ScaledView& view, long x, long y)
{
    Horiz(view, y, x, x);
}

void Handle(const ScaledView& view, long x, long y, bool filled)
{
    const std::int64_t zoom = view.zoom;
    if (zoom < 1) return;
    const std::int64_t left = unitLeftColumn(view, clampCoord(x)), bottom = unitBottomRow(view, clampCoord(y));
    const std::int64_t right = left + zoom - 1, top = bottom - zoom + 1;
    if (filled)
        for (std::int64_t r = top - 1; r <= bottom + 1; r++) line(pixel(left - 1), pixel(r), pixel(right + 1), pixel(r));
    rectangle(pixel(left - 2), pixel(top - 2), pixel(right + 2), pixel(bottom + 2));
}

void Flag(const ScaledView& view, long x, long y)
{
    const std::int64_t zoom = view.zoom;
    if (zoom < 1) return;
    const std::int64_t cx = unitLeftColumn(view, clampCoord(x)) + zoom - 1 + 5;
    const std::int64_t cy = unitBottomRow(view, clampCoord(y)) - zoom + 1 - 5;
    line(pixel(cx - 3), pixel(cy - 3), pixel(cx + 3), pixel(cy + 3));
    line(pixel(cx - 3), pixel(cy + 3), pixel(cx + 3), pixel(cy - 3));
}

void Line(const ScaledView& view, long x1in, long y1in, long x2in, long y2in)
{
    std::int64_t x1 = clampCoord(x1in), y1 = clampCoord(y1in);
    std::int64_t x2 = clampCoord(x2in), y2 = clampCoord(y2in);
    std::int64_t dx = x2 - x1, dy = y2 - y1;
    std::int64_t ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;

    Pt(view, x1, y1);
    if (ax == 0 && ay == 0) return;
    // Each unit's offset on the minor axis follows from its distance to the
    // start point alone, so a step the screen cannot show can be left out.
    // Neighbouring steps with the same offset form one run along the major
    // axis, filled by one Horiz or Vert: the same units as a Pt apiece.
    if (ax >= ay) {
        fillRuns(steps(x1, x2, visibleColumns(view)), x1, dx, dy, [&view, y1](std::int64_t offset, std::int64_t from, std::int64_t to) {
            Horiz(view, y1 + offset, from, to);
        });
    } else {
        fillRuns(steps(y1, y2, visibleRows(view)), y1, dy, dx, [&view, x1](std::int64_t offset, std::int64_t from, std::int64_t to) {
            Vert(view, x1 + offset, from, to);
        });
    }
}


}  // namespace qxl
