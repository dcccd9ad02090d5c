// The large view's status line.
#include "editor/views/large_status.h"

#include <cstddef>
#include <cstdio>
#include <string>

#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "editor/views/large_place.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// The left part holds "Förstoring 16x  x: -12345  y: -12345" with room over.
constexpr int POINTER_X = 8;
constexpr int DETAIL_X = 320;
// Between the zoom and what follows it, and between the parts of a step.
constexpr const char* GAP = "  ";

void showPart(int left, int right, const char* text)
{
    const int color = getcolor();
    setviewport(left, LARGE_VIEW_H, right, SCREEN_H - 1, 1);
    clearviewport();
    setcolor(LIGHTGREEN);
    outtextxy(0, LARGE_STATUS_Y - LARGE_VIEW_H, text);
    setviewport(0, 0, SCREEN_W - 1, SCREEN_H - 1, 0);
    setcolor(color);
}

std::string zoomText(int zoom)
{
    char text[48];
    std::snprintf(text, sizeof text, tr(TXT_LARGE_ZOOM), zoom);
    return text;
}

// The left part: the zoom, and `after` two blanks after it unless empty.
void showZoomAnd(int zoom, const std::string& after)
{
    std::string text = zoomText(zoom);
    if (!after.empty()) text += GAP + after;
    showPart(0, DETAIL_X - 1, "");
    showPart(POINTER_X, DETAIL_X - 1, text.c_str());
}

}  // namespace

void showLargePointer(int zoom, bool over, long x, long y)
{
    char point[48] = "";
    if (over) std::snprintf(point, sizeof point, tr(TXT_VALUE_POINT), static_cast<int>(x), static_cast<int>(y));
    showZoomAnd(zoom, point);
}

void showLargeDetail(const char* text)
{
    showPart(DETAIL_X, SCREEN_W - 1, text);
}

void showLargeStepValue(int zoom, const char* value)
{
    showZoomAnd(zoom, value);
}

void showLargeStep(const char* title, const char* instruction, const char* second)
{
    std::string text = std::string(title) + GAP + instruction;
    if (second != nullptr) text += GAP + std::string(second);
    showLargeDetail(text.c_str());
}

int largeStepValueX(int zoom)
{
    // textWidth counts the characters a translation's UTF-8 draws as.
    return POINTER_X + textWidth((zoomText(zoom) + GAP).c_str());
}

int largeStepValueCells(int zoom)
{
    // A field's erasing reaches one pixel past its cells: one cell fewer
    // keeps it off the right part's first column.
    return (DETAIL_X - largeStepValueX(zoom)) / FONT_W - 1;
}

}  // namespace qxl
