// The editor program: start-up, the command loop and shutdown.
#pragma once

namespace qxl {

// Enters graphics mode and sets MaxX, MaxY.  When graphics cannot start it
// prints the reason, waits for a key when stdin is a terminal, and exits 1.
void Initialize();
// Detect callback of the screen driver; always 4.
int DetectVGA256();
// The whole program: returns the exit status (0 after "Avsluta").
int editorMain();

}  // namespace qxl
