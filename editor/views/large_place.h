// Where the large view shows a course: its zoom and the picture position of
// course unit (0, 0), the whole picture above the status line to show it in,
// and the steps that change them (fit, zoom about a point, pan), each kept
// within limits that leave part of the course in sight.
#pragma once

#include "toolkit/graphics.h"
#include "toolkit/pointer_steer.h"

namespace qxl {

// The large view's picture: the whole raster above one status line at its
// foot.
constexpr int LARGE_VIEW_W = SCREEN_W;
constexpr int LARGE_VIEW_H = SCREEN_H - 16;
constexpr int LARGE_STATUS_Y = LARGE_VIEW_H + 4;  // the status line's text row

// The zoom steps, in picture pixels per unit: whole factors, so that every
// unit is a square block and lines stay sharp.
constexpr int LARGE_ZOOMS[] = {1, 2, 3, 4, 6, 8, 12, 16};
constexpr int LARGE_ZOOM_COUNT = sizeof LARGE_ZOOMS / sizeof LARGE_ZOOMS[0];
constexpr int LARGE_MAX_ZOOM = LARGE_ZOOMS[LARGE_ZOOM_COUNT - 1];

// The zoom and the top-left pixel of unit (0, 0); unit (x, y) has its
// top-left pixel at (originX + zoom * x, originY - zoom * y), as in the
// course view.
struct LargePlace {
    int zoom = 1;
    long originX = 0, originY = 0;
};

// The picture area of the large view (LARGE_VIEW_W x LARGE_VIEW_H from the
// raster's top-left corner).
RasterRect largeViewArea();

// The course of width x height units with its outline, centred at the
// largest whole zoom (1..LARGE_MAX_ZOOM) at which it fits the area; zoom 1
// when not even that fits.
LargePlace fitPlace(int width, int height);

// The zoom step after `zoom` (up when `in`, else down), staying at the ends;
// a zoom between two steps (a fit of 5) goes to the neighbouring step.
int nextZoom(int zoom, bool in);

// `p` at `zoom` with the unit under picture point (px, py) still under it
// (the point's place inside the unit scaled along), then kept in limits.
LargePlace zoomAbout(const LargePlace& p, int zoom, int px, int py, int width, int height);

// `p` moved by (dx, dy) picture pixels (right and down are positive), kept
// in limits.
LargePlace panBy(const LargePlace& p, long dx, long dy, int width, int height);

// How far inside the picture's edge a unit the view follows comes to lie, in
// picture pixels.
constexpr long REVEAL_MARGIN = 64;

// `p` moved just enough that unit (x, y), when no pixel of its block lies in
// the picture, lies wholly inside it again with REVEAL_MARGIN pixels to
// spare on each side it had left by (as with the arrow keys a point steps
// off the picture); `p` itself while some pixel of the block is in sight.
// Kept in limits.
LargePlace revealUnit(const LargePlace& p, long x, long y, int width, int height);

// `p` with its origin moved only as far as needed for the area's middle to
// lie within the course plus a margin of half the area less 32 pixels, so
// that at least 32 pixels of the course (or its near ground) stay in view.
LargePlace keptInLimits(const LargePlace& p, int width, int height);

}  // namespace qxl
