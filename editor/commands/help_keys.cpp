// The help screen's table.  Its Swedish texts are screen texts like all the
// others; the README's key table lists the same keys in English.
#include "editor/commands/help_keys.h"

#include <iterator>

#include "editor/commands/command_table.h"

namespace qxl {

namespace {

// The key names, which the table points at.
constexpr Msgid KEY_LEFT_RIGHT = N_("Vänster/Höger");
constexpr Msgid KEY_ENTER_DOWN = N_("ENTER, Ned");
constexpr Msgid KEY_UP_DOWN = N_("Upp/Ned");
constexpr Msgid KEY_ESC = N_("ESC");
constexpr Msgid KEY_F11 = N_("F11");
constexpr Msgid KEY_SHIFT_LEFT_RIGHT = N_("Shift+Vänster/Höger");
constexpr Msgid KEY_DELETE = N_("Delete");
constexpr Msgid KEY_CTRL_C_V = N_("Ctrl+C, Ctrl+V");
constexpr Msgid KEY_CTRL_I = N_("Ctrl+I");
constexpr Msgid KEY_ARROWS = N_("Piltangenterna");
constexpr Msgid KEY_SHIFT_ARROWS = N_("Shift+Piltangenterna");
constexpr Msgid KEY_PLUS_MINUS = N_("+/-");
// The page keys first: Shift with the main + key types + again on a US
// layout, so they are the fast step every keyboard has.
constexpr Msgid KEY_PAGE_PLUS_MINUS = N_("PageUp/PageDown, Shift och +/-");
constexpr Msgid KEY_SPACE = N_("Mellanslag");
constexpr Msgid KEY_ENTER = N_("ENTER");
constexpr Msgid KEY_UP_DOWN_ENTER = N_("Upp/Ned, ENTER");
constexpr Msgid KEY_TYPING = N_("Siffror, Backsteg, ENTER");
constexpr Msgid KEY_CLICK = N_("Klick");
constexpr Msgid KEY_SHIFT_CLICK = N_("Shift+klick");
constexpr Msgid KEY_DRAG = N_("Dra");
constexpr Msgid KEY_TAB = N_("Tab, Shift+Tab");
constexpr Msgid KEY_CTRL_A = N_("Ctrl+A");
constexpr Msgid KEY_CTRL_CXV = N_("Ctrl+C, Ctrl+X, Ctrl+V");
constexpr Msgid KEY_CTRL_D = N_("Ctrl+D");
constexpr Msgid KEY_H_V = N_("H, V");
// TRANSLATORS: the answer keys, as the questions show them.
constexpr Msgid KEY_YES_NO = N_("J/N");

// The menu bar's own keys, before the commands' keys.
const HelpLine BAR_LINES[] = {
    {nullptr, N_("Menyraden")},
    {&KEY_LEFT_RIGHT, N_("välj meny")},
    {&KEY_ENTER_DOWN, N_("öppna menyn; ENTER kör det markerade valet")},
    {&KEY_UP_DOWN, N_("välj i den öppna menyn")},
    {&KEY_ESC, N_("stäng menyn")},
};

// After the commands' keys: the key the window itself takes, and the other
// places.
const HelpLine OTHER_LINES[] = {
    {&KEY_F11, N_("helskärm av och på (överallt)")},
    {nullptr, N_("Banan vid menyraden")},
    {&KEY_CLICK, N_("markera elementet under pekaren; på tom mark: ingen markering")},
    {&KEY_SHIFT_CLICK, N_("lägg till i markeringen eller ta bort ur den")},
    {&KEY_DRAG, N_("flytta markeringen; vid en väggs ände bara änden; från tom mark: markera i en rektangel")},
    {&KEY_TAB, N_("markera nästa eller föregående element")},
    {&KEY_CTRL_A, N_("markera alla element")},
    {&KEY_ARROWS, N_("flytta markeringen en enhet, tio med Shift")},
    {&KEY_ESC, N_("ta bort markeringen")},
    {&KEY_DELETE, N_("ta bort de markerade elementen")},
    {&KEY_CTRL_CXV, N_("kopiera, klipp ut, klistra in (även på en annan bana)")},
    {&KEY_CTRL_D, N_("kopiera markeringen fem enheter upp och åt höger")},
    {&KEY_H_V, N_("spegla markeringen vänster-höger, upp-ned")},
    {nullptr, N_("Stegen när ett element placeras")},
    {&KEY_ARROWS, N_("flytta punkten en enhet, välj riktning")},
    {&KEY_SHIFT_ARROWS, N_("flytta punkten tio enheter")},
    {&KEY_PLUS_MINUS, N_("ändra längden eller värdet med ett")},
    {&KEY_PAGE_PLUS_MINUS, N_("ändra längden eller värdet med tio")},
    {&KEY_SPACE, N_("växla om ändpunkt (vägg)")},
    {&KEY_ENTER, N_("nästa steg")},
    {&KEY_ESC, N_("avbryt: banan blir som den var (baninställningar: använd standard)")},
    {nullptr, N_("Elementlistan")},
    {&KEY_UP_DOWN_ENTER, N_("välj element")},
    {&KEY_ESC, N_("avbryt")},
    {nullptr, N_("Översikten")},
    {&KEY_ARROWS, N_("välj bana; ENTER går dit, ESC tillbaka")},
    {&KEY_SHIFT_LEFT_RIGHT, N_("flytta banan ett steg")},
    {&KEY_DELETE, N_("ta bort banan")},
    {&KEY_CTRL_C_V, N_("kopiera banan, klistra in den")},
    {&KEY_CTRL_I, N_("hämta en bana från en annan fil")},
    {nullptr, N_("Fält och frågor")},
    {&KEY_TYPING, N_("skriv ett tal eller ett namn")},
    {&KEY_YES_NO, N_("ja/nej")},
};

}  // namespace

const std::vector<HelpLine>& helpLines()
{
    static const std::vector<HelpLine> lines = [] {
        std::vector<HelpLine> all(std::begin(BAR_LINES), std::end(BAR_LINES));
        for (int c = 1; c < COMMAND_COUNT; c++) {
            const CommandRow& row = commandRow(static_cast<Command>(c));
            if (row.keyName.id[0] != '\0') all.push_back({&row.keyName, row.helpText});
        }
        all.insert(all.end(), std::begin(OTHER_LINES), std::end(OTHER_LINES));
        return all;
    }();
    return lines;
}

}  // namespace qxl
