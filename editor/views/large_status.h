// The large view's status line at the foot of the picture: on the left the
// zoom and the course unit under the pointer, on the right a detail (the
// selected record's list line, or the point a drag moves).  While a placing
// command runs there, the left part holds the zoom and the step's value and
// the right part the command's title and the step's instruction.
#pragma once

namespace qxl {

// Blanks the left part of the status line and draws the zoom and, when
// `over` (the pointer is over the picture), "x: X  y: Y" for unit (x, y).
// The colour and the full-screen viewport are as on entry.
void showLargePointer(int zoom, bool over, long x, long y);

// Blanks the right part of the status line and draws `text` there, cut at
// the picture's edge.  The colour and viewport are as on entry.
void showLargeDetail(const char* text);

// Blanks the left part and draws the zoom and, two blanks after it, `value`
// (a placing step's point, length or direction), where the pointer's unit
// stands otherwise.  The colour and viewport are as on entry.
void showLargeStepValue(int zoom, const char* value);

// Blanks the right part and draws a placing command's `title`, its step's
// `instruction` and `second` line (null: none), two blanks apart, cut at the
// picture's edge.  The colour and viewport are as on entry.
void showLargeStep(const char* title, const char* instruction, const char* second);

// Where showLargeStepValue(zoom, ...) puts the value: its raster column,
// and how many 8-pixel cells there are from it to the right part, for a
// field typed over the value.  The row is LARGE_STATUS_Y (large_place.h).
int largeStepValueX(int zoom);
int largeStepValueCells(int zoom);

}  // namespace qxl
