// The editor program: start-up, the command loop and shutdown.
#pragma once

#include <string>

#include "editor/document/document.h"
#include "editor/document/session.h"

namespace qxl {

// Enters graphics mode.  When graphics cannot start it
// prints the reason, waits for a key when stdin is a terminal, and exits 1.
void Initialize();
// The whole program over `s` and `doc`, which it starts afresh: returns the exit
// status (0 after "Avsluta", which leaves the project empty).  At
// start it offers the work ended editors left unsaved, then opens
// `projectPath` when one is given (empty: none), and asks the size of a new
// course 1 when neither gave a project.
int editorMain(Session& s, Document& doc, const std::string& projectPath = "");

}  // namespace qxl
