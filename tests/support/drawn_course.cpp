// Building course state for the drawing tests, and reading course units back.
#include "tests/support/drawn_course.h"

#include <cstdint>

#include "editor/editor_globals.h"
#include "model/course_table.h"
#include "toolkit/graphics.h"

void startDrawnCourse(int width, int height, int zoom)
{
    freeAllLevels();
    level = 1;
    MaxX = SCREEN_W - 2;
    MaxY = SCREEN_H - 2;
    element* base = newElement();
    base->id = ID_BASE;
    base->coords[0] = static_cast<std::int16_t>(width - MIN_BAN_X);
    base->coords[1] = static_cast<std::int16_t>(height - MIN_BAN_Y);
    pLevels[0] = base;
    pBas = pCur = pTemp = base;
    banX = width;
    banY = height;
    PXL = zoom;
    winX = (MaxX - PXL * banX) / 2;
    winY = (MaxY / 2 + PXL * banY) / 2;
}

element* addDrawnRecord(int id, std::initializer_list<int> coords)
{
    element* e = appendElement(static_cast<std::int16_t>(id));
    int i = 0;
    for (int v : coords)
        if (i < ELEMENT_SLOTS) e->coords[i++] = static_cast<std::int16_t>(v);
    return e;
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
