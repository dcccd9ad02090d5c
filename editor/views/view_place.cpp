// The zoom and position of the course view for a course size.
#include "editor/views/view_place.h"

#include "model/course_list.h"
#include "model/records.h"
#include "editor/views/layout.h"

namespace qxl {

namespace {

// Zoom k fits when the course plus a margin of 4k units each side fits the
// screen width and the upper half of the screen.
bool widthFits(int courseWidth, int k)
{
    return MaxX / k - 4 * k >= courseWidth;
}

bool heightFits(int courseHeight, int k)
{
    return MaxY / (2 * k) - 4 * k >= courseHeight;
}

}  // namespace

// Width decides how far the zoom may go, then height can only lower it,
// one threshold at a time, as the view has always chosen it.
int zoomFor(int courseWidth, int courseHeight)
{
    int zoom = 1;
    for (int k = 2; k <= MAX_ZOOM; k++)
        if (widthFits(courseWidth, k)) zoom = k;
    for (int k = 2; k <= MAX_ZOOM; k++)
        if (zoom > k - 1 && !heightFits(courseHeight, k)) zoom = k - 1;
    return zoom;
}

// The course is centred across the screen and in the upper half.
int originXFor(int zoom, int courseWidth)
{
    return (MaxX - zoom * courseWidth) / 2;
}

int originYFor(int zoom, int courseHeight)
{
    return (MaxY / 2 + zoom * courseHeight) / 2;
}

bool courseViewOf(const Project& project, int n, CourseView* out)
{
    CourseView v;
    v.course = n;
    v.first = project.course(n);
    const element* base = findID(v.first, ID_BASE);
    if (base == nullptr) return false;
    v.courseWidth = baseWidth(*base);
    v.courseHeight = baseHeight(*base);
    v.zoom = zoomFor(v.courseWidth, v.courseHeight);
    v.originX = originXFor(v.zoom, v.courseWidth);
    v.originY = originYFor(v.zoom, v.courseHeight);
    *out = v;
    return true;
}

}  // namespace qxl
