// The start with a new course 1: its size question, where the file
// shortcuts of the menu bar work too, so that a user who came to open a
// project need not invent a size for a course to throw away.
#pragma once

#include <functional>

#include "editor/document/document.h"
#include "editor/document/session.h"

namespace qxl {

// Creates course 1 and asks its size.  In either number field:
// - Ctrl+O opens "Ladda projekt" without its safety question (there is
//   nothing to close yet), and Esc in its name field comes back here; a
//   project loaded takes the new course's place.
// - Ctrl+S and Ctrl+Shift+S save the project as it stands, without course
//   1, which has no size yet: asking the name as "Spara projekt" does (Ctrl+S
//   without asking once there is a name).  The file is the saved state.
// - Ctrl+E runs "Exportera banor" with its checks and messages.
// - Ctrl+Q runs "Avsluta"; on yes s.isExit is set and the session ended.
// After any of them but a load or a quit the question is asked afresh.
void startFirstCourse(Session& s, Edit& edit);

// Another way out of the question (the web page's upload): an Esc for which
// leave() is true ends it, and then startedElsewhere() says whether that
// gave the start its project (else the question is asked afresh).
struct OtherWayOut {
    std::function<bool()> leave;
    std::function<bool()> startedElsewhere;
};
void startFirstCourse(Session& s, Edit& edit, const OtherWayOut& other);

}  // namespace qxl
