// The menu titles' places and the closed bar.
#include "editor/commands/menu_bar.h"

#include "editor/commands/menu_table.h"
#include "editor/text/translation.h"
#include "editor/views/layout.h"
#include "toolkit/graphics.h"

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

}  // namespace qxl
