// Stepping between courses.
#include "editor/commands/course_nav.h"

#include "editor/dialogs/course_size.h"

namespace qxl {

void previousCourse(Session& s, Project& project)
{
    if (s.course <= 1) return;
    s.course--;
    showCourse(s, project);
}

void nextCourse(Session& s, Project& project)
{
    if (s.course >= MAX_COURSES) return;
    // The number moves first because showCourse is told the target only through s.course: from 3
    // it shows 4.
    s.course++;
    showCourse(s, project);
}

}  // namespace qxl
