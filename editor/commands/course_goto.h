// "Gå till bana": straight to a course by its number, instead of stepping
// through the ones between.
#pragma once

#include "editor/document/session.h"
#include "model/project.h"

namespace qxl {

// Asks a course number from 1 to lastCourse() and makes that
// course current, as stepping to it does.  Esc in the field leaves the
// current course.
void gotoCourseCommand(Session& s, Project& project);

}  // namespace qxl
