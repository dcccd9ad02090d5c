// The large view (F4): the current course drawn over the whole picture at a
// zoom of its own, zoomed and panned with the wheel, the keys and the middle
// button, with the direct editing of the menu bar working there unchanged.
#pragma once

#include "editor/direct/direct_edit.h"
#include "editor/document/document.h"
#include "editor/document/session.h"
#include "editor/views/large_view.h"

namespace qxl {

// Runs the large view while s.largeView is set and the editor is not ending:
// draws it, waits for an event and does what it means, and on F4, or Esc
// with nothing selected, clears s.largeView and puts the session's zoom and
// origin back to the course view's.  While it runs the session's zoom and
// origin are the large view's place of the current course (`memory` keeps
// each course's), so the pointer's units and hit testing follow it.  A
// command's shortcut runs the command as at the menu bar: the placing
// commands (with the large view's pointer, their steps on its status line,
// its wheel, drags and zoom keys working during them and the place they
// reach kept, the element selected afterwards), undo and redo in the large
// view, every
// other command on the editor's own screen, after which the large view
// comes back.
void runLargeView(LargeViewMemory& memory, DirectEdit& direct, Session& s, Document& doc);

}  // namespace qxl
