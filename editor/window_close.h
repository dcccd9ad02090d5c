// What closing the window means while the editor waits for a key.
#pragma once

#include "model/project.h"

namespace qxl {

// Close handler for the keyboard layer: asks "Vill du avsluta? (J/N)" on the
// prompt line.  J releases the project (releaseOnClose) and ends the program with status 0; N
// puts the screen back exactly as it was and the interrupted wait goes on.
void askCloseWindow();

// Makes askCloseWindow the keyboard layer's close handler, with `project`
// (may be null: nothing to release) the project a J releases.  The project
// must outlive the registration; pass null before it goes.
void releaseOnClose(Project* project);

}  // namespace qxl
