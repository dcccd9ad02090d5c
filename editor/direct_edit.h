// Direct editing on the course view at the menu bar, with no menu open: the
// pointer selects, drags and draws a selection rectangle; keys step through,
// move, delete, copy, cut, paste and duplicate the selected records.  Every
// change is one undo step; a run of arrow moves of one selection is one.
#pragma once

#include <functional>
#include <vector>

#include "editor/session.h"
#include "model/clipboard.h"
#include "model/element_move.h"
#include "model/project.h"
#include "toolkit/input_event.h"

namespace qxl {

// What direct editing keeps between two events: the clipboard, which lives
// as long as the editor, and the arrow run going on.
struct DirectEdit {
    Clipboard clipboard;
    // The run of arrow moves going on (0: none) and the selection it moves;
    // any other action ends it.
    int arrowRun = 0;
    int runsStarted = 0;
    std::vector<int> runSelection;
    bool runRecorded = false;  // the run's first move is an undo step already

    void breakRun()
    {
        arrowRun = 0;
        runRecorded = false;
    }
};

// Whether the menu bar, with no menu open, hands `ev` to direct editing: a
// left press on the course view, or a key of direct_keys.h (Esc, Delete and
// the arrows only while something is selected).
bool takesDirectEvent(const Session& s, const InputEvent& ev);

// Does what `ev` (one takesDirectEvent took) means, on the current course
// of `project`: a press runs to its release (a drag or a rectangle), a key
// does its one thing.  Changes are recorded in s.history.  The screen is
// repainted by the caller afterwards.
void runDirectEdit(DirectEdit& d, Session& s, Project& project, const InputEvent& ev);

// Runs `change` on the current course of `project` and, when the project
// changed, records one undo step in s.history: the project as it was
// before.  `change` returns the merge key of the arrow run it belongs to, or
// 0; a change of the run d.arrowRun after the run's first recorded one adds
// no step, so that the run undoes as one.
void recordDirectChange(DirectEdit& d, Session& s, Project& project, const std::function<int()>& change);

// The course a move keeps to: the current course's size.
MoveBounds moveBoundsOf(const Session& s);

}  // namespace qxl
