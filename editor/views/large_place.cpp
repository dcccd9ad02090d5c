// The large view's zoom and position.
#include "editor/views/large_place.h"

#include <algorithm>
#include <cstdint>

#include "toolkit/floor_division.h"

namespace qxl {

namespace {

// How much of the course's side always stays in sight, in pixels.
constexpr long KEPT_IN_SIGHT = 32;

// Sizes from a foreign file may be anything; below one unit a course is one.
long units(int n)
{
    return n < 1 ? 1 : n;
}

}  // namespace

RasterRect largeViewArea()
{
    return {0, 0, LARGE_VIEW_W - 1, LARGE_VIEW_H - 1};
}

LargePlace fitPlace(int width, int height)
{
    const long w = units(width), h = units(height);
    LargePlace p;
    // The outline lies one unit outside the course on every side.
    for (int z = 1; z <= LARGE_MAX_ZOOM; z++)
        if (z * (w + 2) <= LARGE_VIEW_W && z * (h + 2) <= LARGE_VIEW_H) p.zoom = z;
    p.originX = (LARGE_VIEW_W - p.zoom * w) / 2;
    // Unit row h - 1 on top: its top pixel row is originY - zoom * (h - 1).
    p.originY = (LARGE_VIEW_H - p.zoom * h) / 2 + p.zoom * (h - 1);
    return p;
}

int nextZoom(int zoom, bool in)
{
    if (in) {
        for (int z : LARGE_ZOOMS)
            if (z > zoom) return z;
        return LARGE_MAX_ZOOM;
    }
    for (int i = LARGE_ZOOM_COUNT - 1; i >= 0; i--)
        if (LARGE_ZOOMS[i] < zoom) return LARGE_ZOOMS[i];
    return LARGE_ZOOMS[0];
}

LargePlace zoomAbout(const LargePlace& p, int zoom, int px, int py, int width, int height)
{
    zoom = std::clamp(zoom, 1, LARGE_MAX_ZOOM);
    const std::int64_t z = p.zoom < 1 ? 1 : p.zoom;
    // Distances from the unit's left column and from its bottom row, scaled:
    // floor(d * zoom / z) lies in the same unit at the new zoom as d at z.
    const std::int64_t fromLeft = std::int64_t{px} - p.originX;
    const std::int64_t fromBottom = p.originY + z - 1 - py;
    LargePlace q;
    q.zoom = zoom;
    q.originX = static_cast<long>(px - floorDiv(fromLeft * zoom, z));
    q.originY = static_cast<long>(py + floorDiv(fromBottom * zoom, z) - zoom + 1);
    return keptInLimits(q, width, height);
}

LargePlace panBy(const LargePlace& p, long dx, long dy, int width, int height)
{
    LargePlace q = p;
    q.originX += dx;
    q.originY += dy;
    return keptInLimits(q, width, height);
}

namespace {

// How far the span first..first+size-1 (picture pixels along one axis) must
// move for it to lie inside 0..extent-1 with `margin` to spare, where no
// pixel of it lies inside; 0 while one does.
std::int64_t revealShift(std::int64_t first, std::int64_t size, std::int64_t extent, std::int64_t margin)
{
    if (first + size - 1 < 0) return margin - first;
    if (first > extent - 1) return extent - 1 - margin - (first + size - 1);
    return 0;
}

}  // namespace

LargePlace revealUnit(const LargePlace& p, long x, long y, int width, int height)
{
    const std::int64_t z = p.zoom < 1 ? 1 : p.zoom;
    const std::int64_t left = p.originX + z * x, top = p.originY - z * y;
    const bool outX = left + z - 1 < 0 || left > LARGE_VIEW_W - 1;
    const bool outY = top + z - 1 < 0 || top > LARGE_VIEW_H - 1;
    if (!outX && !outY) return p;
    LargePlace q = p;
    q.originX = static_cast<long>(p.originX + revealShift(left, z, LARGE_VIEW_W, REVEAL_MARGIN));
    q.originY = static_cast<long>(p.originY + revealShift(top, z, LARGE_VIEW_H, REVEAL_MARGIN));
    return keptInLimits(q, width, height);
}

LargePlace keptInLimits(const LargePlace& p, int width, int height)
{
    const long w = units(width), h = units(height), z = p.zoom < 1 ? 1 : p.zoom;
    const long midX = LARGE_VIEW_W / 2, midY = LARGE_VIEW_H / 2;
    const long marginX = midX - KEPT_IN_SIGHT, marginY = midY - KEPT_IN_SIGHT;
    LargePlace q = p;
    // The course's columns originX .. originX + z*w - 1 and rows
    // originY - z*(h-1) .. originY + z - 1.
    q.originX = std::clamp<long>(p.originX, midX - z * w - marginX, midX + marginX);
    q.originY = std::clamp<long>(p.originY, midY - z + 1 - marginY, midY + z * (h - 1) + marginY);
    return q;
}

}  // namespace qxl
