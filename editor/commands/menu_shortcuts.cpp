// The menu bar's shortcut table.
#include "editor/commands/menu_shortcuts.h"

namespace qxl {

namespace {

struct Shortcut {
    unsigned char code;  // the key's character (lower case), or KEY_EXTENDED
    unsigned char scan;
    bool shift, ctrl;
    Command command;
};

// Ctrl+Shift+Z is the other common redo key, so both are offered.
constexpr Shortcut SHORTCUTS[] = {
    {'z', 0, false, true, Command::Undo},
    {'y', 0, false, true, Command::Redo},
    {'z', 0, true, true, Command::Redo},
    {KEY_EXTENDED, SCAN_F1, false, false, Command::Help},
    {'o', 0, false, true, Command::Load},
    {'s', 0, false, true, Command::SaveUnderName},
    {'s', 0, true, true, Command::Save},
    {'e', 0, false, true, Command::Export},
    {'q', 0, false, true, Command::Quit},
    {KEY_EXTENDED, SCAN_F2, false, false, Command::Overview},
    {KEY_EXTENDED, SCAN_F3, false, false, Command::Problems},
};

}  // namespace

Command menuShortcut(const InputEvent& ev)
{
    if (ev.kind != InputKind::Key) return Command::None;
    for (const Shortcut& s : SHORTCUTS)
        if (ev.code == s.code && ev.scan == s.scan && ev.shift == s.shift && ev.ctrl == s.ctrl) return s.command;
    return Command::None;
}

Command fileShortcut(const InputEvent& ev)
{
    switch (Command c = menuShortcut(ev)) {
    case Command::Load:
    case Command::SaveUnderName:
    case Command::Save:
    case Command::Export:
    case Command::Quit: return c;
    default: return Command::None;
    }
}

}  // namespace qxl
