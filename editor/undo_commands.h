// Undo and redo in the editor: every command run from the menu bar is
// recorded when it changed the project, and "Ångra" / "Gör om" (Ctrl+Z,
// Ctrl+Y, Ctrl+Shift+Z) step back and forth through those changes.  The
// history is the session's (Session::history).
#pragma once

#include "editor/session.h"
#include "model/project.h"

namespace qxl {

// Runs command `code` from the menu bar (handleMenu with no record) and, when
// it changed the project, records the change in s.history; undo and redo
// themselves are not recorded.  A command that quits records nothing.
void runRecorded(Session& s, Project& project, int code);

// Undo (code 18) and redo (code 19): put the project back as it was before
// the last change (or after the last undone one) and make the course that
// change concerned current, with its view.  Nothing happens when there is
// nothing to undo or redo.
void undoCommand(Session& s, Project& project);
void redoCommand(Session& s, Project& project);

}  // namespace qxl
