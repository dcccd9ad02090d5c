// Direct editing on the course view at the menu bar, with no menu open: the
// pointer selects, drags and draws a selection rectangle; keys step through,
// move, delete, copy, cut, paste and duplicate the selected records.  Every
// change is one undo step; a run of arrow moves of one selection is one.
#pragma once

#include <vector>

#include "editor/document/session.h"
#include "model/clipboard.h"
#include "model/element_move.h"
#include "editor/document/document.h"
#include "toolkit/input_event.h"

namespace qxl {

// What direct editing keeps between two events: the clipboard, which lives
// as long as the editor, and the arrow run going on.
struct DirectEdit {
    Clipboard clipboard;
    // The run of arrow moves going on (0: none) and the selection it moves;
    // its number is the merge key of its changes.  Any other action ends it.
    int arrowRun = 0;
    int runsStarted = 0;
    std::vector<int> runSelection;

    void breakRun() { arrowRun = 0; }
};

// An event the menu bar handed over to direct editing.
struct DirectEvent {
    bool taken = false;
    InputEvent event;
};

// Whether the menu bar, with no menu open, hands `ev` to direct editing: a
// left press on the course view, or a key of direct_keys.h (Esc, Delete and
// the arrows only while something is selected).
bool takesDirectEvent(const Session& s, const InputEvent& ev);

// Does what `ev` (one takesDirectEvent took) means, on the session's
// current course of `doc`: a press runs to its release (a drag or a
// rectangle), a key does its one thing.  Every change goes through
// doc.change as one undo step; the arrows of one run share a merge key.
// The screen is repainted by the caller afterwards.
void runDirectEdit(DirectEdit& d, Session& s, Document& doc, const InputEvent& ev);

}  // namespace qxl
