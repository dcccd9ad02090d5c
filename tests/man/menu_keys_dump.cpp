// Prints the menu bar's titles and items and the help screen's headings and
// keys, one text a line after its kind ("menu", "item", "heading", "key"),
// as the program holds them (the Swedish originals).  The manual page's test
// reads them from here, so a menu item or key added to the program is
// checked against the page without the test naming it.
#include <cstdio>

#include "editor/commands/menu_table.h"
#include "editor/commands/help_keys.h"

int main()
{
    using namespace qxl;
    for (int m = 0; m < MENU_COUNT; m++) {
        std::printf("menu\t%s\n", menus[m].title.id);
        for (int i = 0; i < menuItemCount(m); i++) std::printf("item\t%s\n", menuItem(m, i).menuText.id);
    }
    for (const HelpLine& line : helpLines()) {
        if (line.key == nullptr) {
            std::printf("heading\t%s\n", line.what.id);
        } else {
            std::printf("key\t%s\n", line.key->id);
        }
    }
    return 0;
}
