// The editor's own steps for entering a course.
#include "tool/current_course.h"

#include "editor/course_nav.h"
#include "model/course_table.h"

namespace qxl {

bool enterCourse(int n)
{
    if (n < 1 || n > MAX_LEVELS || pLevels[n - 1] == nullptr) return false;
    level = n;
    return viewLevel();
}

}  // namespace qxl
