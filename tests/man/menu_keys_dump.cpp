// Prints the menu bar's titles and items and the help screen's headings and
// keys, one text a line after its kind ("menu", "item", "heading", "key"),
// as the program holds them (the Swedish originals).  The manual page's test
// reads them from here, so a menu item or key added to the program is
// checked against the page without the test naming it.
#include <cstdio>

#include "editor/commands/menu_table.h"
#include "editor/dialogs/help_keys.h"

int main()
{
    using namespace qxl;
    for (const MenuDef& menu : menus) {
        std::printf("menu\t%s\n", menu.title.id);
        for (int i = 0; i < menu.itemCount; i++) std::printf("item\t%s\n", menu.items[i].text.id);
    }
    for (std::size_t i = 0; i < HELP_LINE_COUNT; i++) {
        const HelpLine& line = HELP_LINES[i];
        if (line.key == nullptr) {
            std::printf("heading\t%s\n", line.what.id);
        } else {
            std::printf("key\t%s\n", line.key->id);
        }
    }
    return 0;
}
