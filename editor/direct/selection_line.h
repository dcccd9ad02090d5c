// The value line at the menu bar: what direct editing shows under the menu
// bar, the selected record's list line or, while a move goes on, the moved
// point's position.
#pragma once

#include "editor/document/session.h"

namespace qxl {

// Blanks the value line of the lower-left quarter and draws `text` there in
// light green, cut at the quarter's edge.  The colour and the full-screen
// viewport are as on entry.
void showValueLine(const char* text);

// `text` where the session shows a value: the value line, or in the large
// view the status line's detail.
void showSessionLine(const Session& s, const char* text);

// Blanks the value line (an empty text).
void clearValueLine();

// The list line of the selected record chosen last (s.selection.back()), as
// showValueLine draws it (in the large view on its status line); nothing
// when nothing is selected.
void drawSelectionLine(const Session& s);

// The position (x, y) as the placing steps show a point, on the value line
// or in the large view on its status line.
void showPointValue(const Session& s, long x, long y);

}  // namespace qxl
