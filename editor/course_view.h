// The course view in the upper half of the screen.
#pragma once

#include "editor/session.h"
#include "model/element.h"

namespace qxl {

// Clears the course area of session `s` (its size, zoom and origin) and
// draws the course from `ptr` (always s.pBas): the
// outline, the start screen with the ball's direction, then every record in
// light green except `cur`, which is drawn last in light blue (light red for a
// wall with exactly one end on the slope).  `cur` may be null.  When `ptr`
// is s.pBas, the records of s.selection are drawn after the others in light
// blue as well.  The colour is
// as on entry and the viewport is the full screen on return.
void drawLevel(const Session& s, const element* ptr, const element* cur);

}  // namespace qxl
