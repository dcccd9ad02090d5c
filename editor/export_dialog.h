// The export dialog ("Exportera banor"): the prompts and messages around
// checking the project and writing ZQXLEVEL.Z80.
#pragma once

#include "model/project.h"
#include "toolkit/event_wait.h"

namespace qxl {

// "Exportera banor" for `project`; its waits go through `hooks`.  Refuses a project that lacks courses, has an invalid
// wall or a course of more than 255 records, with a message that waits for a
// key.  Otherwise shows the file name, asks before overwriting an existing
// file (N or Esc end the command), builds the whole text and replaces the
// file with it.  A course without start plate or hole, or a failed write,
// leaves the old file as it was and no partial file; each outcome ends with a
// message that waits for a key.  Changes no course and no editor state.
// Returns true only when the new file is in place.
bool exportCommand(const EventHooks& hooks, const Project& project);

}  // namespace qxl
