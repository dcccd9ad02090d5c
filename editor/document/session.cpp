// The session's one operation of its own: growing the current course.
#include "editor/document/session.h"

#include "model/course_list.h"

namespace qxl {

element* addElement(Session& s, std::int16_t id)
{
    element* e = appendElement(s.pCur, id);
    s.pCur = e;
    s.pTemp = e;
    return e;
}

}  // namespace qxl
