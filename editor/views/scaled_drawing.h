// Drawing in course units: every unit is a zoom x zoom block, lines are
// rasterised in units before they are enlarged, and y grows upwards.  Within
// the caller's viewport the unit (x, y) covers the columns
// zoom*(x-leftUnit) .. zoom*(x-leftUnit)+zoom-1 (leftUnit is -1 unless the
// caller moves it) and the rows zoom*(topRow-y)-zoom+1 .. zoom*(topRow-y).
#pragma once

#include <cstdint>

namespace qxl {

// What the caller's view is: the zoom in pixels per unit (below 1 draws
// nothing) and the unit row whose bottom pixel row is the viewport's top
// row, so that y can grow upwards.  The course view passes its course
// height + 2.  `leftUnit` is the unit whose first column is the viewport's
// left column less zoom: the course view keeps -1; the large view moves it
// so that a viewport over the whole picture can start left of the course.
struct ScaledView {
    int zoom;
    long topRow;
    long leftUnit = -1;
};

// The primitives draw in the current colour into the current viewport and
// leave clipping to it.  Every coordinate is clamped to +-2^30 units, far off
// any screen, so no argument overflows the pixel arithmetic.

// Fill the units (x1, y)..(x2, y), either order: zoom calls of line().
void Horiz(const ScaledView& view, long y, long x1, long x2);
// Fill the units (x, y1)..(x, y2), either order: zoom calls of line().
void Vert(const ScaledView& view, long x, long y1, long y2);
// Outline with both corners included: Horiz y1, Horiz y2, Vert x1, Vert x2.
void Rect(const ScaledView& view, long x1, long y1, long x2, long y2);
// Fill the unit (x, y).
void Pt(const ScaledView& view, long x, long y);
// A handle on unit (x, y): a square outline two pixels outside the unit's
// block, so that it shows around whatever the unit is drawn in; `filled`
// also fills the block and the pixel around it, a mark that grows with the
// zoom.
void Handle(const ScaledView& view, long x, long y, bool filled);
// A problem's mark at unit (x, y): a 7 x 7 pixel cross whose middle lies
// five pixels up and right of the unit's top-right pixel, so that it stands
// beside what the unit is drawn in.
void Flag(const ScaledView& view, long x, long y);
// Fill the max(|dx|, |dy|) + 1 units of the segment; halves go up and right.
// Each unit's offset is round((step * minor delta) / major delta), the
// quotient narrowed to single precision.  Units the drawing area cannot show
// are skipped, so a far-reaching line costs what its visible part costs.
void Line(const ScaledView& view, long x1, long y1, long x2, long y2);

}  // namespace qxl
