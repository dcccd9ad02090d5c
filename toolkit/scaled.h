// Drawing in course units: every unit is a PXL x PXL block, lines are
// rasterised in units before they are enlarged, and y grows upwards.  Within
// the course view's viewport the unit (x, y) covers the columns
// PXL*(x+1) .. PXL*(x+1)+PXL-1 and the rows PXL*(banY+2-y)-PXL+1 ..
// PXL*(banY+2-y).  Also the rounding and min/max helpers that drawing and the
// export share.
#pragma once

#include <cstdint>

// The primitives draw in the current colour into the current viewport and
// leave clipping to it.  Every coordinate is clamped to +-2^30 units, far off
// any screen, so no argument overflows the pixel arithmetic.

// Fill the units (x1, y)..(x2, y), either order: PXL calls of line().
void Horiz(long y, long x1, long x2);
// Fill the units (x, y1)..(x, y2), either order: PXL calls of line().
void Vert(long x, long y1, long y2);
// Outline with both corners included: Horiz y1, Horiz y2, Vert x1, Vert x2.
void Rect(long x1, long y1, long x2, long y2);
// Fill the unit (x, y).
void Pt(long x, long y);
// Fill the max(|dx|, |dy|) + 1 units of the segment; halves go up and right.
// Each unit's offset is round((step * minor delta) / major delta), the
// quotient narrowed to single precision.  Units the drawing area cannot show
// are skipped, so a far-reaching line costs what its visible part costs.
void Line(long x1, long y1, long x2, long y2);

// The whole number nearest to f, halves upwards (2.5 -> 3, -2.5 -> -2).
int round(float f);
// The smaller of the non-negative values: a if a < b and a >= 0, else b if
// b >= 0, else 0.
int min(int a, int b);
// a if a > b, else b.
int max(int a, int b);
