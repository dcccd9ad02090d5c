// The session's current course, its size and its view.
#include "editor/document/course_cursor.h"

#include "editor/views/view_place.h"
#include "model/course_list.h"
#include "model/records.h"

namespace qxl {

// On false s.pBas has already changed, while the width and height are still those from before the
// call.
bool enterCourse(Session& s, const Project& project)
{
    s.pBas = project.course(s.course);
    const element* base = findID(s.pBas, ID_BASE);
    if (base == nullptr) return false;
    s.courseWidth = baseWidth(*base);
    s.courseHeight = baseHeight(*base);
    return true;
}

bool viewCourse(Session& s, const Project& project)
{
    // The order matters: the zoom is worked out from the size read here, and the origin from both.
    if (!enterCourse(s, project)) return false;
    setPXL(s);
    setWinPos(s);
    return true;
}

CourseView courseView(const Session& s)
{
    // The view points at the session's own selection and flagged records, so it must not outlive
    // `s`.
    return CourseView{s.course, s.courseWidth, s.courseHeight, s.zoom, s.originX, s.originY, s.pBas, &s.selection,
                      s.largeView, s.largeView && s.largeGrid, s.largeView ? &s.flagged : nullptr};
}

CourseBounds courseBounds(const Session& s)
{
    return {s.courseWidth, s.courseHeight};
}

void setPXL(Session& s)
{
    s.zoom = zoomFor(s.courseWidth, s.courseHeight);
    s.nextWallX = s.courseWidth / 2;
    s.nextWallY = s.courseHeight / 2;
}

// Reads s.zoom, so setPXL has to run first whenever the size changes.
void setWinPos(Session& s)
{
    s.originX = originXFor(s.zoom, s.courseWidth);
    s.originY = originYFor(s.zoom, s.courseHeight);
}

}  // namespace qxl
