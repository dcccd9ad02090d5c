// The large view's status line.
#include "editor/views/large_status.h"

#include <cstddef>
#include <cstdio>

#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "editor/views/large_place.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// The left part holds "Förstoring 16x  x: -12345  y: -12345" with room over.
constexpr int POINTER_X = 8;
constexpr int DETAIL_X = 320;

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

}  // namespace

void showLargePointer(int zoom, bool over, long x, long y)
{
    char text[96];
    int n = std::snprintf(text, sizeof text, tr(TXT_LARGE_ZOOM), zoom);
    if (over && n >= 0 && n < static_cast<int>(sizeof text)) {
        std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), "  ");
        n += 2;
        std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), tr(TXT_VALUE_POINT), static_cast<int>(x),
                      static_cast<int>(y));
    }
    showPart(0, DETAIL_X - 1, "");
    showPart(POINTER_X, DETAIL_X - 1, text);
}

void showLargeDetail(const char* text)
{
    showPart(DETAIL_X, SCREEN_W - 1, text);
}

}  // namespace qxl
