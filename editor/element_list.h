// The screen frame and the element list in the lower-right quarter.
#pragma once

#include "editor/session.h"
#include "model/element.h"

namespace qxl {

// highlight 0: clears the screen, draws the frame and the header, then one
// line per record of the list from `ptr` (may be null).  highlight n > 0: only
// redraws the lines, with record n highlighted.  Returns the number of records.
// The header names s.course and s.zoom; walls are judged against the slope
// of s.pBas, whichever list is shown.  The
// list does not scroll: lines past the screen's bottom are not seen but
// count.  The drawing colour is left at the last line's (10 after a full
// repaint without lines).
int drawBasic(const Session& s, const element* ptr, int highlight);
// drawBasic(ptr, 0) with the count dropped.
void drawBasic(const Session& s, const element* ptr);

}  // namespace qxl
