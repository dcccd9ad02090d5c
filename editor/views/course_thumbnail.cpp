// Thumbnails of courses from the course view's drawing.
#include "editor/views/course_thumbnail.h"

#include <algorithm>

#include "editor/views/view_place.h"
#include "editor/views/course_view.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// What a colour tells in a reduced block.
int weight(int color)
{
    if (color == BLACK) return 0;
    if (color == MAGENTA || color == LIGHTGRAY) return 1;  // the outline and the start screen
    return 2;
}

// The block's colour: the first of the highest weight.
std::uint8_t reduce(int left, int top, int factor, int right, int bottom)
{
    std::uint8_t best = BLACK;
    for (int y = top; y < top + factor && y <= bottom; y++)
        for (int x = left; x < left + factor && x <= right; x++) {
            std::uint8_t c = screenPixels[y][x];
            if (weight(c) > weight(best)) best = c;
        }
    return best;
}

}  // namespace

Thumbnail renderThumbnail(const Project& project, int n, int maxWidth, int maxHeight)
{
    Thumbnail t;
    CourseView v;
    if (maxWidth < 1 || maxHeight < 1 || !courseViewOf(project, n, &v)) return t;
    // At zoom 1 the course area runs from (originX - 1, originY - height - 2)
    // to (originX + width + 2, originY + 1): this puts it at (0, 0).
    v.zoom = 1;
    v.originX = 1;
    v.originY = v.courseHeight + 2;
    cleardevice();
    drawCourseView(v, nullptr);
    // A foreign file's course may be larger than the raster: what is on it.
    const int right = std::min(static_cast<long>(SCREEN_W - 1), static_cast<long>(v.courseWidth) + 3);
    const int bottom = std::min(static_cast<long>(SCREEN_H - 1), static_cast<long>(v.courseHeight) + 3);
    if (right < 0 || bottom < 0) return t;
    const int w = right + 1, h = bottom + 1;
    const int factor = std::max((w + maxWidth - 1) / maxWidth, (h + maxHeight - 1) / maxHeight);
    t.width = (w + factor - 1) / factor;
    t.height = (h + factor - 1) / factor;
    t.pixels.resize(static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height));
    for (int y = 0; y < t.height; y++)
        for (int x = 0; x < t.width; x++)
            t.pixels[static_cast<std::size_t>(y) * t.width + x] = reduce(x * factor, y * factor, factor, right, bottom);
    return t;
}

void drawThumbnail(const Thumbnail& t, int x, int y)
{
    for (int row = 0; row < t.height; row++) {
        int sy = y + row;
        if (sy < 0 || sy >= SCREEN_H) continue;
        for (int col = 0; col < t.width; col++) {
            int sx = x + col;
            if (sx >= 0 && sx < SCREEN_W) screenPixels[sy][sx] = t.pixels[static_cast<std::size_t>(row) * t.width + col];
        }
    }
}

}  // namespace qxl
