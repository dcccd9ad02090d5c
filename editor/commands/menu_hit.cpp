// Hit areas of the menu bar's titles and of an open menu's lines.
#include "editor/commands/menu_hit.h"

#include "editor/views/layout.h"
#include "editor/commands/menu_bar.h"
#include "editor/commands/menu_table.h"
#include "editor/text/translation.h"
#include "toolkit/cp437.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// The rows above a line's text that still belong to it: half of the space
// between two lines, so that neighbouring lines meet without a gap.
constexpr int LINE_MARGIN = (MENU_ITEM_SPACING - FONT_H) / 2;

}  // namespace

int menuTitleAt(int x, int y)
{
    if (y < menuBarY() || y >= menuBarY() + FONT_H) return 0;
    for (int m = 0; m < MENU_COUNT; m++) {
        int left = menuTitleX(m);
        int width = FONT_W * static_cast<int>(toCp437(tr(menus[m].title)).size());
        if (x >= left && x < left + width) return m + 1;
    }
    return 0;
}

bool inMenuFrame(const int* frame, int x, int y)
{
    return x >= frame[0] && x <= frame[2] && y >= frame[1] && y <= frame[3];
}

int menuLineAt(const int* frame, int shown, int x, int y)
{
    if (!inMenuFrame(frame, x, y)) return 0;
    int top = menuItemsY() - LINE_MARGIN;
    if (y < top) return 0;
    int line = (y - top) / MENU_ITEM_SPACING + 1;
    return line <= shown ? line : 0;
}

}  // namespace qxl
