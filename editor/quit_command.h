// "Avsluta": the question before the editor ends, and ending it.
#pragma once

#include "editor/document.h"
#include "editor/session.h"

namespace qxl {

// "Avsluta": asks "Vill du avsluta? (J/N)" (with unsaved changes, the
// question that says so); on yes sets s.isExit and ends the document's
// session, which releases every course.
void quitCommand(Session& s, Edit& edit);

}  // namespace qxl
