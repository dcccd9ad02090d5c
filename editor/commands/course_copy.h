// "Kopiera bana": the current course copied, records and all, to the next
// course number, so that a project of 18 courses can grow from one.
#pragma once

#include "editor/document/session.h"
#include "model/project.h"

namespace qxl {

// Copies the current course to course s.course + 1 (nothing
// happens on course 18).  When that course exists the user is asked "Bana
// %i finns redan, vill du skriva över? (J/N)"; N or Esc leave everything as
// it was.  Otherwise the copy replaces it (or creates it) and becomes
// current, with its view.
void copyCourseCommand(Session& s, Project& project);

}  // namespace qxl
