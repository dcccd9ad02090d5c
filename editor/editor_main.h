// The editor program: start-up, the command loop and shutdown.
#pragma once

#include "editor/session.h"
#include "model/project.h"

namespace qxl {

// Enters graphics mode.  When graphics cannot start it
// prints the reason, waits for a key when stdin is a terminal, and exits 1.
void Initialize();
// Detect callback of the screen driver; always 4.
int DetectVGA256();
// The whole program over `s` and `project`, which it starts afresh: returns
// the exit status (0 after "Avsluta", which leaves the project empty).
int editorMain(Session& s, Project& project);

}  // namespace qxl
