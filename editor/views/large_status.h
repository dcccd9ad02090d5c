// The large view's status line at the foot of the picture: on the left the
// zoom and the course unit under the pointer, on the right a detail (the
// selected record's list line, or the point a drag moves).
#pragma once

namespace qxl {

// Blanks the left part of the status line and draws the zoom and, when
// `over` (the pointer is over the picture), "x: X  y: Y" for unit (x, y).
// The colour and the full-screen viewport are as on entry.
void showLargePointer(int zoom, bool over, long x, long y);

// Blanks the right part of the status line and draws `text` there, cut at
// the picture's edge.  The colour and viewport are as on entry.
void showLargeDetail(const char* text);

}  // namespace qxl
