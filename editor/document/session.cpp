// The session's one operation of its own: growing the current course.
#include "editor/document/session.h"

#include "model/course_list.h"

namespace qxl {

element* addElement(Project& project, const Session& s, std::int16_t id)
{
    return appendElement(lastElement(project.course(s.course)), id);
}

}  // namespace qxl
