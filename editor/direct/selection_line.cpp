// The value line of direct editing.
#include "editor/direct/selection_line.h"

#include <cstdio>

#include "editor/views/course_view.h"
#include "editor/views/element_list.h"
#include "editor/views/large_status.h"
#include "editor/views/layout.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "model/course_list.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// A list line (the longest is under 160 bytes, as the list's own buffer).
constexpr int VALUE_TEXT_SIZE = 160;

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
    showSessionLine(s, text);
}

void showPointValue(const Session& s, long x, long y)
{
    char text[VALUE_TEXT_SIZE];
    std::snprintf(text, sizeof text, tr(TXT_VALUE_POINT), static_cast<int>(x), static_cast<int>(y));
    showSessionLine(s, text);
}

}  // namespace qxl
