// What closing the window means while the editor waits for a key.
#pragma once

namespace qxl {

// Close handler for the keyboard layer: asks "Vill du avsluta? (J/N)" on the
// prompt line.  J releases the project and ends the program with status 0; N
// puts the screen back exactly as it was and the interrupted wait goes on.
void askCloseWindow();

}  // namespace qxl
