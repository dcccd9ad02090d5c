// Counting a project's courses.
#include "editor/document/project_courses.h"

namespace qxl {

int existingCourses(const Project& project)
{
    int n = 0;
    for (int k = 1; k <= MAX_COURSES; k++) n += project.course(k) != nullptr;
    return n;
}

// Scans up to MAX_COURSES without stopping at an empty place: with only courses 1 and 3 it gives
// 3, existingCourses 2.
int lastCourse(const Project& project)
{
    int last = 0;
    for (int k = 1; k <= MAX_COURSES; k++)
        if (project.course(k) != nullptr) last = k;
    return last;
}

}  // namespace qxl
