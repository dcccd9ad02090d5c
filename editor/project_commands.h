// The project load and save commands.
#pragma once

#include "editor/document.h"
#include "editor/session.h"

namespace qxl {

// "Ladda projekt": after a J, asks names until one opens; a complete file
// replaces the project, makes its course 1 current and becomes the saved
// state under its name; every refusal leaves both as they were.
void loadCommand(Session& s, Edit& edit);
// "Spara projekt": asks a name (and before replacing a file, J/N/Esc) and
// writes the project under it, which is the document's name from then on.
void saveCommand(Session& s, Edit& edit);

}  // namespace qxl
