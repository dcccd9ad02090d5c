// "Föregående bana", "Nästa bana": stepping from the current course to its
// neighbour.
#pragma once

#include "editor/document/session.h"
#include "model/project.h"

namespace qxl {

// Step to the previous or next course, creating it (and asking its size)
// when it does not exist yet; at course 1 or the last place, nothing.
void previousCourse(Session& s, Project& project);
void nextCourse(Session& s, Project& project);

}  // namespace qxl
