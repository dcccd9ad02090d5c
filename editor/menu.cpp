// The menu bar: a title row with one menu open below it at a time.  Arrows
// move between titles and items (both wrap), Enter opens a menu and then
// chooses its highlighted item, Esc closes the open menu.  The shortcuts
// (Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z, F1) choose their command at once.
#include "editor/menu.h"

#include <algorithm>
#include <string>

#include "editor/layout.h"
#include "editor/menu_shortcuts.h"
#include "editor/menu_table.h"
#include "editor/texts.h"
#include "toolkit/cp437.h"
#include "toolkit/event_wait.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// Menu state of one menu() call.
struct MenuState {
    int val = 1;      // open or highlighted menu, 1..3
    int sub = 0;      // highlighted line of the open menu, 0 when none is open
    int count = 0;    // items shown in the open menu
    int altID = 0;    // item index of the highlighted line
    int coords[4] = {};
    bool update = true;
};

void drawBar(const Session& s, const Project& project, MenuState& m)
{
    setcolor(LIGHTGREEN);
    outtextxy(MENU_BAR_X, menuBarY(), TXT_MENU_BAR);
    const MenuDef& def = menus[m.val - 1];
    setcolor(LIGHTBLUE);
    outtextxy(def.titleX, menuBarY(), def.title);
    if (m.sub > 0) {
        const char* texts[MENU_MAX_ITEMS + 1] = {};
        bool enabled[MENU_MAX_ITEMS];
        for (int i = 0; i < def.itemCount; i++) {
            texts[i] = def.items[i].text;
            enabled[i] = itemShown(s, project, def.items[i].rule);
        }
        m.count = submenu(def.titleX, menuItemsY(), texts, m.sub, enabled, m.coords, &m.altID);
    }
    m.update = false;
}

int wrap(int v, int lo, int hi)
{
    return v < lo ? hi : v > hi ? lo : v;
}

}  // namespace

int menu(const Session& s, const Project& project)
{
    int entryColor = getcolor();
    MenuState m;
    int shortcut = -1;
    for (;;) {
        if (m.update) drawBar(s, project, m);
        InputEvent ev = waitEvent(s.hooks);
        shortcut = menuShortcut(ev);
        if (shortcut >= 0) break;
        Keystroke k{};
        if (!keystrokeOf(ev, &k)) continue;
        int c = k.code;
        int scan = k.scan;
        bool arrow = c == KEY_EXTENDED;
        if (arrow && (scan == SCAN_LEFT || scan == SCAN_RIGHT)) {
            m.val = wrap(m.val + (scan == SCAN_RIGHT ? 1 : -1), 1, MENU_COUNT);
            if (m.sub > 0) {
                erase(m.coords);
                m.sub = 1;
            }
            m.update = true;
        } else if (arrow && (scan == SCAN_UP || scan == SCAN_DOWN) && m.sub > 0) {
            m.sub = wrap(m.sub + (scan == SCAN_DOWN ? 1 : -1), 1, m.count);
            m.update = true;
        } else if ((c == KEY_ENTER || (arrow && scan == SCAN_DOWN)) && m.sub == 0) {
            m.sub = 1;
            m.update = true;
        } else if (c == KEY_ESC && m.sub > 0) {
            // The bar is not redrawn, so its title stays highlighted.
            m.sub = 0;
            erase(m.coords);
        } else if (c == KEY_ENTER && m.sub > 0) {
            break;
        }
    }
    setcolor(LIGHTGREEN);
    outtextxy(MENU_BAR_X, menuBarY(), TXT_MENU_BAR);
    // A shortcut may come with no menu open, and then there is none to erase.
    if (shortcut < 0 || m.sub > 0) erase(m.coords);
    setcolor(entryColor);
    return shortcut >= 0 ? shortcut : 10 * (m.val - 1) + m.altID;
}

int submenu(int x, int y, const char* const* str, int selected, const bool* enabled, int* coords, int* itemID)
{
    int shown = 0;
    int longest = 0;
    for (int i = 0; str[i] != nullptr; i++) {
        if (!enabled[i]) continue;
        shown++;
        setcolor(shown == selected ? LIGHTBLUE : LIGHTGREEN);
        if (shown == selected) *itemID = i;
        outtextxy(x, y + MENU_ITEM_SPACING * (shown - 1), str[i]);
        longest = std::max(longest, static_cast<int>(toCp437(str[i]).size()));
    }
    setcolor(LIGHTGREEN);
    coords[0] = x - 8;
    coords[1] = y - 7;
    coords[2] = x + 8 * longest + 8;
    coords[3] = y + MENU_ITEM_SPACING * shown + 2;
    rectangle(coords[0], coords[1], coords[2], coords[3]);
    return shown;
}

void erase(const int* coords)
{
    setviewport(coords[0], coords[1], coords[2], coords[3], 1);
    clearviewport();
    setviewport(0, 0, MaxX, MaxY, 0);
}

}  // namespace qxl
