// The menu titles' places and the closed bar.
#include "editor/commands/menu_bar.h"

#include "editor/commands/menu_table.h"
#include "editor/text/translation.h"
#include "editor/views/layout.h"
#include "toolkit/cp437.h"
#include "toolkit/graphics.h"

#include <algorithm>

namespace qxl {

// Every title in colour 10.  The blanks between them draw nothing, so this
// is the bar as one text with its titles MENU_TITLE_GAP blanks apart.
void drawMenuBar()
{
    setcolor(LIGHTGREEN);
    for (int i = 0; i < MENU_COUNT; i++) outtextxy(menuTitleX(i), menuBarY(), tr(menus[i].title));
}

int menuTitleX(int menuIndex)
{
    int x = MENU_BAR_X;
    for (int i = 0; i < menuIndex && i < MENU_COUNT; i++)
        x += textWidth(tr(menus[i].title)) + MENU_TITLE_GAP * FONT_W;
    return x;
}

int menuItemsX(int menuIndex)
{
    int widest = 0;
    for (int i = 0; i < menuItemCount(menuIndex); i++)
        widest = std::max(widest, static_cast<int>(toCp437(tr(menuItem(menuIndex, i).menuText)).size()));
    // The open menu's frame stands FONT_W right of its widest item and must
    // end left of the panel's divider.
    const int lastX = MaxX / 2 - 1 - FONT_W - FONT_W * widest;
    return std::min(menuTitleX(menuIndex), lastX);
}

}  // namespace qxl
