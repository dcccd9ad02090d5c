// How the editor's steps take the pointer: the screen area of the course view
// and the grid the course is drawn on, and the steer a point step and a value
// step hand to their prompts.
#pragma once

#include "editor/document/session.h"
#include "toolkit/event_wait.h"
#include "toolkit/pointer_steer.h"

namespace qxl {

// The course view: the upper half of the screen inside the frame.
RasterRect courseViewArea();

// Where the session's course is drawn: the course view, or the large
// view's whole picture while it is on.
RasterRect courseArea(const Session& s);

// The units of the session's course view at its zoom and origin: unit (x, y)
// has its top-left pixel at (originX + zoom * x, originY - zoom * y).
UnitGrid courseGrid(const Session& s);

// A step that moves a point: it follows the pointer over where the course
// is drawn (courseArea: the course view, or the large view's picture) on
// courseGrid, left click confirms, right click is Esc.
PointerSteer pointSteer(const Session& s);

// A step that sets a direction or a length: the wheel steps it, left click
// confirms, right click is Esc.
PointerSteer valueSteer();

// The session's hooks with `steer`, which must outlive every wait they are
// passed to.
EventHooks hooksWith(const Session& s, const PointerSteer& steer);

}  // namespace qxl

namespace qxl {

// The course unit under raster point (x, y) of the session's course view:
// unitAt on courseGrid(s), the inverse of the course view's drawing.
UnitPoint courseUnitAt(const Session& s, int x, int y);

}  // namespace qxl
