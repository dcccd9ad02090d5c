// What closing the window means while the editor waits for input.
#pragma once

#include "editor/document/document.h"
#include "toolkit/event_wait.h"

namespace qxl {

// Asks "Vill du avsluta? (J/N)" on the prompt line (with unsaved changes,
// the question that says so).  J ends the document cleanly and the program with status 0; N puts the screen, the viewport and the
// colour back exactly as they were and returns, so that the interrupted wait
// goes on.  Another close request while the question stands is passed over.
void askCloseWindow(Document& doc);

// The hooks every wait of the editor passes: a close request runs
// askCloseWindow on `doc`, which must outlive the hooks.
EventHooks closeHooks(Document& doc);

}  // namespace qxl
