// Ctrl+N: a new project, as the editor starts one.
#pragma once

#include "editor/document/document.h"
#include "editor/document/session.h"

namespace qxl {

// Over unsaved work asks "Vill du stänga aktuellt projekt och börja på ett
// nytt? (J/N)" first (N and Esc keep everything); then the project is a new
// course 1 whose size is asked as at the start (its file shortcuts
// included), untitled and in its saved state.  The recent projects are left
// as they are.  One undo step: undoing it brings the old project back with
// its name.
void newProjectCommand(Session& s, Edit& edit);

}  // namespace qxl
