// The project load and save commands (codes 20, 21).
#pragma once

#include "editor/session.h"
#include "model/project.h"

namespace qxl {

// "Ladda projekt": after a J, asks names until one opens; a complete file
// replaces `project` and makes its course 1 current, every refusal leaves
// both as they were.  The name asked is kept in s.filename.
void loadCommand(Session& s, Project& project);
// "Spara projekt": asks a name (and before replacing a file, J/N/Esc) and
// writes `project` under it; it stays in s.filename.
void saveCommand(Session& s, const Project& project);

}  // namespace qxl
