// Reordering, removing and pasting whole courses of a project, as the
// overview of all 18 courses does them.  Courses fill the places from course
// 1 without gaps, and every operation keeps it so.
#pragma once

#include "model/element.h"
#include "model/project.h"

namespace qxl {

// The first place (1..18) without a course, or 0 when all 18 exist.
int firstMissingCourse(const Project& project);

// Swaps courses a and b.  Returns false, changing nothing, when either is
// out of range or does not exist.
bool swapCourses(Project& project, int a, int b);

// Removes course n and moves every later course up by one place.  Returns
// false, changing nothing, when course n does not exist or it is the only
// course of the project.
bool removeCourse(Project& project, int n);

// The place a paste onto place n goes to: n itself when course n exists,
// else the first missing place (0 when there is none).
int pastePlace(const Project& project, int n);

// Puts a copy of the list `course` (not null) on place pastePlace(n),
// replacing what was there.  Returns that place, or 0 (changing nothing)
// when `course` is null or there is no place.  The caller keeps `course`.
int pasteCourse(Project& project, int n, const element* course);

}  // namespace qxl
