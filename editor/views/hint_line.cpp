// The hint line at the foot of the menu quarter.
#include "editor/views/hint_line.h"

#include <cstdio>

#include "editor/views/layout.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// Two text lines above the bottom frame line.
constexpr int HINT_BOTTOM_GAP = 2 * FONT_H;

void format(char* text, std::size_t size, int problems)
{
    std::snprintf(text, size, tr(TXT_HINT_LINE), problems);
}

}  // namespace

int hintLineX()
{
    return TITLE_X;
}

int hintLineY()
{
    return MaxY - HINT_BOTTOM_GAP;
}

void drawHintLine(int problems)
{
    char text[128];
    format(text, sizeof text, problems);
    int color = getcolor();
    setcolor(LIGHTGRAY);
    outtextxy(hintLineX(), hintLineY(), text);
    setcolor(color);
}

void eraseHintLine()
{
    setviewport(hintLineX(), hintLineY(), MaxX / 2 - 1, hintLineY() + FONT_H - 1, 1);
    clearviewport();
    setviewport(0, 0, MaxX, MaxY, 0);
}

}  // namespace qxl
