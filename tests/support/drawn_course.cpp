// Building course state for the drawing tests, and reading course units back.
#include "tests/support/drawn_course.h"

#include <cstdint>

#include "editor/course_nav.h"
#include "editor/editor_globals.h"
#include "model/course_table.h"
#include "tests/support/editor_fixture.h"
#include "toolkit/graphics.h"

namespace qxl {

void startDrawnCourse(int width, int height, int zoom)
{
    freeAllLevels();
    MaxX = SCREEN_W - 2;
    MaxY = SCREEN_H - 2;
    makeCourse(width, height);
    // The test's zoom, not necessarily the one that fits the course.
    PXL = zoom;
    setWinPos();
}

element* addDrawnRecord(int id, std::initializer_list<int> coords)
{
    return addRecord(id, std::vector<int>(coords));
}

int unitColor(long x, long y)
{
    long left = winX + PXL * x, top = winY - PXL * y;
    int color = getpixelAbs(static_cast<int>(left), static_cast<int>(top));
    for (int dy = 0; dy < PXL; dy++)
        for (int dx = 0; dx < PXL; dx++)
            if (getpixelAbs(static_cast<int>(left + dx), static_cast<int>(top + dy)) != color) return -1;
    return color;
}

}  // namespace qxl
