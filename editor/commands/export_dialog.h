// The export dialog ("Exportera banor"): the prompts and messages around
// checking the project and writing ZQXLEVEL.Z80.
#pragma once

#include <functional>
#include <string>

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

// The export for a download: the same checks and text as exportCommand, but
// no file, no question and no message after a success.  Returns true with
// the whole text in *text.  A refused project is first told to `announce`
// (the refusal's words without the request for a key), then shown as
// exportCommand shows it, waiting for a key; false is returned then and
// *text is untouched.  Changes no course and no editor state.
bool exportForDownload(const EventHooks& hooks, const Project& project, std::string* text,
                       const std::function<void(const std::string&)>& announce);

}  // namespace qxl
