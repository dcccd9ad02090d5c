// Building course state for the drawing tests, and reading course units back.
#include "tests/support/drawn_course.h"

#include <cstdint>

#include "editor/document/course_cursor.h"
#include "tests/support/editor_fixture.h"
#include "toolkit/graphics.h"

namespace qxl {

void startDrawnCourse(int width, int height, int zoom)
{
    project().clear();
    makeCourse(width, height);
    // The test's zoom, not necessarily the one that fits the course.
    session().zoom = zoom;
    setWinPos(session());
}

element* addDrawnRecord(int id, std::initializer_list<int> coords)
{
    return addRecord(id, std::vector<int>(coords));
}

int unitColor(long x, long y)
{
    const Session& s = session();
    long left = s.originX + s.zoom * x, top = s.originY - s.zoom * y;
    int color = getpixelAbs(static_cast<int>(left), static_cast<int>(top));
    for (int dy = 0; dy < s.zoom; dy++)
        for (int dx = 0; dx < s.zoom; dx++)
            if (getpixelAbs(static_cast<int>(left + dx), static_cast<int>(top + dy)) != color) return -1;
    return color;
}

}  // namespace qxl
