// What the editor says when a project file is not read: one text for each
// reason the reader gives, naming the file, so that the start, the load
// command and the page's upload all tell the same fault the same way.
#pragma once

#include <string>

#include "export/project_import.h"
#include "model/project_file.h"
#include "toolkit/event_wait.h"

namespace qxl {

// The translated message for `result` about the file at `path`, ending in
// "press any key".  The name shown is the path's last part; when the message
// would run past the left panel, the name's middle gives way to "~" (its
// start and its extension stay).  CannotOpen gives "does not exist"; Loaded
// is not a failure and gives the damaged file's text.  Pure but for the
// translation lookup.
std::string loadFailureText(LoadResult result, const std::string& path);

// The one report of a project file not read, for every way one is read (the
// load dialog, the overview's import, the command line's file, the page's
// upload): loadFailureText on the message line, until a key.  A name that
// cannot be opened although something is there counts as unreadable.
// Returns true when that key was Esc.
bool reportLoadFailure(const EventHooks& hooks, LoadResult result, const std::string& path);

// The translated message for an .8xv or .Z80 the import refused, naming
// the byte or line where it stops, ending in "press any key".  Pure but for
// the translation lookup.
std::string importRefusalText(const ImportRefusal& refusal);

}  // namespace qxl
