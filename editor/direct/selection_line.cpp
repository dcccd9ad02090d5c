// The value line of direct editing.
#include "editor/direct/selection_line.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "editor/document/course_cursor.h"
#include "editor/views/course_view.h"
#include "editor/views/element_list.h"
#include "editor/views/large_status.h"
#include "editor/views/layout.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "export/wall_encoding.h"
#include "model/course_list.h"
#include "model/records.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// A list line (the longest is under 160 bytes, as the list's own buffer).
constexpr int VALUE_TEXT_SIZE = 160;

// The wall's length and angle as the export encodes it, after its list
// line in `text` (of `size` bytes).
void appendWallLine(const element& e, char* text, std::size_t size)
{
    const WallLine w = encodeWall(wallX1(e), wallY1(e), wallX2(e), wallY2(e));
    const std::size_t used = std::strlen(text);
    if (used + 2 >= size) return;
    std::snprintf(text + used, size - used, "  ");
    std::snprintf(text + used + 2, size - used - 2, tr(TXT_LARGE_WALL_LINE), w.end - w.start, w.angle);
}

}  // namespace

void showSessionLine(const Session& s, const char* text)
{
    if (s.largeView)
        showLargeDetail(text);
    else
        showValueLine(text);
}

void showValueLine(const char* text)
{
    int color = getcolor();
    // The value line's row from VALUE_X to the divider between the quarters.
    setviewport(VALUE_X, valueY(), MaxX / 2 - 1, valueY() + FONT_H - 1, 1);
    clearviewport();
    setcolor(LIGHTGREEN);
    outtextxy(0, 0, text);
    setviewport(0, 0, MaxX, MaxY, 0);
    setcolor(color);
}

void clearValueLine()
{
    showValueLine("");
}

void drawSelectionLine(const Session& s)
{
    if (s.selection.empty()) return;
    const element* e = findNo(s.pBas, s.selection.back());
    if (e == nullptr) return;
    char text[VALUE_TEXT_SIZE];
    elementLine(courseView(s), e, text, sizeof text);
    if (s.largeView && e->id == ID_WALL) appendWallLine(*e, text, sizeof text);
    showSessionLine(s, text);
}

void showPointValue(const Session& s, long x, long y)
{
    char text[VALUE_TEXT_SIZE];
    std::snprintf(text, sizeof text, tr(TXT_VALUE_POINT), static_cast<int>(x), static_cast<int>(y));
    showSessionLine(s, text);
}

}  // namespace qxl
