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

// The record (1-based position in the list from `ptr`) whose line of the
// list holds raster point (x, y), or 0.  Lines are laid out as drawBasic lays
// them, a start-screen record's friction line included (it belongs to that
// record); a line covers the list's width and its share of the line spacing.
int listEntryAt(const element* ptr, int x, int y);

}  // namespace qxl
