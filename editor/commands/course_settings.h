// Course settings: the start-screen record and the course-size dialog.
#pragma once

#include "editor/document/session.h"

namespace qxl {

// "Baninställningar": edit (creating on first use) the course's start-screen record.
void courseSettings(Session& s, Project& project);
// The course-size dialog run by "Ändra element" on the base record: the
// session's size, zoom and view follow every key.
void courseSizeDialog(Session& s, Project& project);

}  // namespace qxl
