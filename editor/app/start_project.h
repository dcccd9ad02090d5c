// A project named on the command line (or by the desktop), opened at start
// instead of asking the size of a new course 1.
#pragma once

#include <string>

#include "editor/document/document.h"
#include "editor/document/session.h"

namespace qxl {

// Reads the project at `path`.  On success it becomes the project, saved,
// named after the path's last part, and the editor works in the file's
// directory from then on, so that saving and exporting write beside it.
// Returns true then.  A file that is missing, unreadable or not a project is
// reported on the screen with the load command's message (waiting for a
// key) and false is returned with nothing changed.
bool openProjectAtStart(Session& s, Edit& edit, const std::string& path);

}  // namespace qxl
