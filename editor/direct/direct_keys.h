// The keys of direct editing at the menu bar (direct_edit.h): which key does
// what, and which of them only count while something is selected, so that
// with nothing selected every key the menu bar knew does what it did.
#pragma once

#include "toolkit/input_event.h"

namespace qxl {

enum class DirectKey {
    None,
    Clear,      // Esc
    Next,       // Tab
    Previous,   // Shift+Tab
    Move,       // an arrow (Shift: ten units)
    Delete,     // Delete
    All,        // Ctrl+A
    Copy,       // Ctrl+C
    Cut,        // Ctrl+X
    Paste,      // Ctrl+V
    Duplicate,  // Ctrl+D
    MirrorLeftRight,  // H
    MirrorTopBottom,  // V
};

// What `ev` does at the menu bar with no menu open: a key of the table, and
// for Esc, Delete, the arrows, H and V only while `selected` (something is
// selected).  None for every other event.
DirectKey directKeyOf(const InputEvent& ev, bool selected);

// Whether `ev` is `letter` (lower case) typed without Ctrl, in either case.
bool typedLetter(const InputEvent& ev, unsigned char letter);

// The step an arrow key moves by in units: one, ten with Shift; (0, 0) for
// other events.  Up is +y, as on the course.
void arrowStep(const InputEvent& ev, long* dx, long* dy);

}  // namespace qxl
