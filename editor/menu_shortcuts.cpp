// The menu bar's shortcut table.
#include "editor/menu_shortcuts.h"

#include "editor/command_handler.h"

namespace qxl {

namespace {

struct Shortcut {
    unsigned char code;  // the key's character (lower case), or KEY_EXTENDED
    unsigned char scan;
    bool shift, ctrl;
    int command;
};

// Ctrl+Shift+Z is the other common redo key, so both are offered.
constexpr Shortcut SHORTCUTS[] = {
    {'z', 0, false, true, CMD_UNDO},
    {'y', 0, false, true, CMD_REDO},
    {'z', 0, true, true, CMD_REDO},
    {KEY_EXTENDED, SCAN_F1, false, false, CMD_HELP},
    {KEY_EXTENDED, SCAN_F3, false, false, CMD_PROBLEMS},
};

}  // namespace

int menuShortcut(const InputEvent& ev)
{
    if (ev.kind != InputKind::Key) return -1;
    for (const Shortcut& s : SHORTCUTS)
        if (ev.code == s.code && ev.scan == s.scan && ev.shift == s.shift && ev.ctrl == s.ctrl) return s.command;
    return -1;
}

}  // namespace qxl
