// The hint line of the menu bar: the keys that show help, the overview and
// the problem list, with the number of problems.  It stands at the foot of
// the lower-left quarter, where neither an open menu nor a prompt ever
// draws, and only while the menu bar waits.
#pragma once

namespace qxl {

// Where the hint line's text starts.
int hintLineX();
int hintLineY();

// Draws the hint with `problems` problems in light grey.  The colour is
// kept.
void drawHintLine(int problems);

// Erases the hint line's row of the menu quarter, whatever count it showed,
// so that the command that follows finds the screen as it was before.
void eraseHintLine();

}  // namespace qxl
