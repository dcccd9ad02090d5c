// The export command (code 22): checks the project and writes ZQXLEVEL.Z80.
#pragma once

#include "toolkit/event_wait.h"

// The export file, in the current directory.  Its name is fixed: the
// calculator program and the game expect it.
constexpr const char* EXPORT_FILE = "ZQXLEVEL.Z80";

// "Exportera banor".  Refuses a project that lacks courses, has an invalid
// wall or a course of more than 255 records, with a message that waits for a
// key.  Otherwise shows the file name, asks before overwriting an existing
// file (N or Esc end the command), builds the whole text and replaces the
// file with it.  A course without start plate or hole, or a failed write,
// leaves the old file as it was and no partial file; each outcome ends with a
// message that waits for a key.  Every wait passes `hooks`.  Changes no
// course and no editor state.  Returns true only when the new file is in
// place.
bool exportCommand(const EventHooks& hooks);
