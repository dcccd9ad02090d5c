// Which entries of the element list are on the screen.  A course may hold
// far more records than the panel has lines, so the list shows a window of
// them that always holds the highlighted entry, with a marker line above or
// below it that counts the entries out of sight.
#pragma once

#include <vector>

namespace qxl {

// The part of the list that is drawn.  Entries are counted from 0.
struct ListWindow {
    int first = 0;        // first entry shown
    int end = 0;          // one past the last entry shown
    int hiddenAbove = 0;  // entries before `first`; a marker line when > 0
    int hiddenBelow = 0;  // entries from `end` on; a marker line when > 0
};

// The smallest window height that always holds an entry of two lines
// between both marker lines.
constexpr int MIN_LIST_ROWS = 4;

// Works out the window for entries of entryLines[i] screen lines each (a
// start screen with energies takes two) in a panel of `rows` lines.  When
// everything fits, everything is shown.  Otherwise the window starts at
// `previousFirst` where it can, so that moving the highlight by one entry
// scrolls by at most one entry, and moves only as far as needed to show
// entry `highlighted` (ignored when outside the list, for example -1) and to
// leave no room unused at the end.  Marker lines count against `rows`.
// `rows` below MIN_LIST_ROWS is taken as MIN_LIST_ROWS; at least one entry is
// always shown when there is one.
ListWindow scrollListWindow(const std::vector<int>& entryLines, int highlighted, int rows, int previousFirst);

}  // namespace qxl
