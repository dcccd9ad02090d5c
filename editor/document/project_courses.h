// Which places of a project hold a course: what the menus' show rules, the
// overview and "Gå till bana" count.
#pragma once

#include "model/project.h"

namespace qxl {

// The number of courses the project holds.
int existingCourses(const Project& project);
// The highest course number in the project, 0 when there is none.  Courses
// made in the editor or read from a file run from 1 without gaps.
int lastCourse(const Project& project);

}  // namespace qxl
