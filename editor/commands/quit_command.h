// "Avsluta": the question before the editor ends, and ending it.
#pragma once

#include <string>

#include "editor/document/document.h"
#include "editor/document/session.h"

namespace qxl {

// "Avsluta": asks "Vill du avsluta? (J/N)" (with unsaved changes, the
// question that says so, askQuitOverUnsaved); on yes sets s.isExit and ends the document's
// session, which releases every course.
void quitCommand(Session& s, Edit& edit);
// The question over unsaved work, "Avsluta"'s and the close button's: J
// quits, N stays, and S (saveKey, told on the line below) saves as Ctrl+S
// does (under `name`, or asking one when it is empty) and quits once the
// file is written.  Returns whether to quit.
bool askQuitOverUnsaved(const EventHooks& hooks, const Project& project, const std::string& name);

}  // namespace qxl
