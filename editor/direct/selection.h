// The selection of the current course's records: which are chosen for the
// direct editing at the menu bar (direct_edit.h).  Positions are 1-based in
// the course's list; the base record is never selected.
#pragma once

#include <cstddef>
#include <vector>

#include "editor/document/session.h"

namespace qxl {

// Whether the record at `position` is selected.
bool isSelected(const Session& s, int position);

// Makes the record at `position` the only one selected; a position below 2
// or past the course's list clears the selection.
void selectOnly(Session& s, int position);

// Adds the record at `position` to the selection, or takes it out when it is
// in; positions below 2 or past the list change nothing.
void toggleSelected(Session& s, int position);

// Selects every record of the course but the base record.
void selectAll(Session& s);

// Tab (forward) and Shift+Tab: selects only the record after (before) the
// one chosen last, wrapping round the list past the base record; with
// nothing selected the first (last) record.  A course with no record but
// the base record keeps nothing selected.
void stepSelection(Session& s, bool forward);

// The selection in ascending order.
std::vector<int> sortedSelection(const Session& s);

}  // namespace qxl
