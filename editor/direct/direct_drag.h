// The pointer of direct editing: a left press on the course view selects
// what is under it (Shift adds or takes out) and runs to its release,
// moving the selection by whole units, one wall end, or drawing the
// rectangle that selects what lies inside it.
#pragma once

#include "editor/document/document.h"
#include "editor/document/session.h"
#include "toolkit/input_event.h"

namespace qxl {

// Runs a left press `ev` on the course view to the button's release.  A
// press on a record selects it (keeping the selection when it is in it) and
// dragging moves the selection; within one unit of a selected wall's end
// only that end moves.  A press on empty ground draws a rectangle; released
// on the unit it started it clears the selection, else selects every record
// whose points all lie inside.  With Shift a press only adds the record
// under it to the selection or takes it out.  A move is one change of
// `doc` (one undo step); the value line shows the moved point meanwhile.
void pressOnCourse(Session& s, Document& doc, const InputEvent& ev);

}  // namespace qxl
