// Running a command: its row (command_table.h) says how it reaches the
// project, and this is the one place that does it.
#pragma once

#include "editor/commands/command_table.h"
#include "editor/document/document.h"
#include "editor/document/session.h"

namespace qxl {

// Runs `command` to its end in colour 10 on the session's current course.
// A command that may change the project runs inside doc.change, so that it
// is recorded once; one that drives the document (undo, redo, the overview)
// gets it whole; the others only read.  Command::None does nothing.
void runCommand(Session& s, Document& doc, Command command);

// Runs `command` inside a change already running (the start's, while the
// first course-size question is asked): a command that changes gets `edit`,
// one that reads gets its document.  A command that drives the document
// cannot run inside a change and does nothing.
void runInsideChange(Session& s, Edit& edit, Command command);

}  // namespace qxl
