// The note a command leaves for the value line ("Sparat: NAME.QXL", how an
// import went), shown once after the screen is drawn again.
#pragma once

#include "editor/document/session.h"

namespace qxl {

// Shows s.valueNote on the value line in light green and clears it; nothing
// when there is none.  The main loop calls it after each command's repaint,
// the page's requests after theirs.
void showValueNote(Session& s);

}  // namespace qxl
