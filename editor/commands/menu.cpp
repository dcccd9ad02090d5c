// The menu bar: a title row with one menu open below it at a time.  Arrows
// move between titles and items (both wrap), Enter opens a menu and then
// chooses its highlighted item, Esc closes the open menu.  The shortcuts
// (the keys of the command rows: Ctrl+Z, F1, ...) choose their command at
// once.  The
// pointer does what the keys do with clicks on titles and lines, and hovering
// highlights a line.
#include "editor/commands/menu.h"

#include <algorithm>

#include "editor/direct/direct_edit.h"
#include "editor/views/hint_line.h"
#include "editor/views/layout.h"
#include "editor/commands/menu_hit.h"
#include "editor/commands/menu_shortcuts.h"
#include "editor/commands/menu_table.h"
#include "editor/direct/selection_line.h"
#include "editor/text/translation.h"
#include "export/project_problems.h"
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


void drawBar(const Session& s, const Document& doc, MenuState& m)
{
    drawMenuBar();
    const int titleX = menuTitleX(m.val - 1);
    setcolor(LIGHTBLUE);
    outtextxy(titleX, menuBarY(), tr(menus[m.val - 1].title));
    if (m.sub > 0) {
        const char* texts[MENU_MAX_ITEMS + 1] = {};
        bool enabled[MENU_MAX_ITEMS];
        int shown = 0;
        for (int i = 0; i < menuItemCount(m.val - 1); i++) {
            const CommandRow& item = menuItem(m.val - 1, i);
            texts[i] = tr(item.menuText);
            enabled[i] = itemOffered(s, doc, item);
            shown += enabled[i];
        }
        // A line taken up again (MenuPlace) may be past what this course shows.
        if (m.sub > shown) m.sub = shown;
        m.count = submenu(menuItemsX(m.val - 1), menuItemsY(), texts, m.sub, enabled, m.coords, &m.altID);
    }
    m.update = false;
}

int wrap(int v, int lo, int hi)
{
    return v < lo ? hi : v > hi ? lo : v;
}

// Closes the open menu.  The bar is not redrawn, so its title stays
// highlighted.
void closeMenu(MenuState& m)
{
    m.sub = 0;
    erase(m.coords);
}

// What a keystroke does to the bar.  Returns true when it chose the
// highlighted item.
bool onKey(MenuState& m, const Keystroke& k)
{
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
        closeMenu(m);
    } else if (c == KEY_ENTER && m.sub > 0) {
        return true;
    }
    return false;
}

// What the pointer does to the bar: hovering over a line of the open menu
// highlights it; a left click on a title opens that menu (or closes it when
// it is the one open), on a line chooses it, and anywhere else outside the
// open menu closes it.  Returns true when it chose an item.
bool onPointer(const Session& s, const Document& doc, MenuState& m, const InputEvent& ev)
{
    bool open = m.sub > 0;
    int line = open ? menuLineAt(m.coords, m.count, ev.x, ev.y) : 0;
    if (ev.kind == InputKind::PointerMove) {
        if (line > 0 && line != m.sub) {
            m.sub = line;
            m.update = true;
        }
        return false;
    }
    if (ev.kind != InputKind::PointerPress || ev.button != PointerButton::Left) return false;
    int title = menuTitleAt(ev.x, ev.y);
    if (title > 0) {
        if (open && title == m.val) {
            closeMenu(m);
            return false;
        }
        if (open) erase(m.coords);
        m.val = title;
        m.sub = 1;
        m.update = true;
        return false;
    }
    if (line > 0) {
        // Drawn once with the line highlighted, which also names its item.
        m.sub = line;
        drawBar(s, doc, m);
        return true;
    }
    if (open && !inMenuFrame(m.coords, ev.x, ev.y)) closeMenu(m);
    return false;
}


}  // namespace

Command menu(const Session& s, const Document& doc)
{
    return menu(s, doc, nullptr, nullptr);
}

Command menu(const Session& s, const Document& doc, MenuPlace* place, DirectEvent* direct)
{
    int entryColor = getcolor();
    const int problems = static_cast<int>(doc.problems().size());
    drawHintLine(problems);
    MenuState m;
    if (place != nullptr) {
        m.val = std::clamp(place->menu, 1, MENU_COUNT);
        m.sub = std::max(0, place->line);
    }
    Command shortcut = Command::None;
    bool handedOver = false;
    for (;;) {
        // The value line stands where an open menu's lower items go.
        if (m.update && m.sub > 0 && direct != nullptr && !s.selection.empty()) clearValueLine();
        if (m.update) drawBar(s, doc, m);
        InputEvent ev = waitEvent(s.hooks);
        shortcut = menuShortcut(ev);
        if (!commandOffered(s, shortcut)) shortcut = Command::None;
        if (shortcut != Command::None) break;
        if (direct != nullptr && m.sub == 0 && takesDirectEvent(s, ev)) {
            *direct = DirectEvent{true, ev};
            handedOver = true;
            break;
        }
        Keystroke k{};
        bool chosen = keystrokeOf(ev, &k) ? onKey(m, k) : onPointer(s, doc, m, ev);
        if (chosen) break;
    }
    drawMenuBar();
    // A shortcut may come with no menu open, and then there is none to erase.
    if ((shortcut == Command::None && !handedOver) || m.sub > 0) erase(m.coords);
    eraseHintLine();
    setcolor(entryColor);
    const Command chosen = handedOver                     ? Command::None
                           : shortcut != Command::None ? shortcut
                                                       : menuItem(m.val - 1, m.altID).command;
    // What only shows something comes back to the bar as it was.
    if (place != nullptr) *place = commandRow(chosen).has(BACK_TO_BAR) ? MenuPlace{m.val, m.sub} : MenuPlace{};
    return chosen;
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
        longest = std::max(longest, textWidth(str[i]) / FONT_W);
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
