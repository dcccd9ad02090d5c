// The menu bar's shortcuts, read from the command rows.
#include "editor/commands/menu_shortcuts.h"

namespace qxl {

namespace {

// Whether `ev` is key `k` of a row.  A plain character (a digit) arrives as
// typed text, as the keyboard layout makes it, so it is matched as text;
// every other key is a key event with exactly its modifiers.
bool isKey(const CommandKey& k, const InputEvent& ev)
{
    if (k.code == 0 && k.scan == 0) return false;
    if (k.scan == 0 && !k.ctrl && !k.shift) return ev.kind == InputKind::Text && ev.code == k.code;
    return ev.kind == InputKind::Key && ev.code == k.code && ev.scan == k.scan && ev.shift == k.shift &&
           ev.ctrl == k.ctrl;
}

}  // namespace

Command menuShortcut(const InputEvent& ev)
{
    for (int i = 1; i < COMMAND_COUNT; i++) {
        const CommandRow& row = commandRow(static_cast<Command>(i));
        for (const CommandKey& k : row.keys)
            if (isKey(k, ev)) return row.command;
    }
    return Command::None;
}

Command fileShortcut(const InputEvent& ev)
{
    const Command c = menuShortcut(ev);
    return commandRow(c).has(AT_FIRST_QUESTION) ? c : Command::None;
}

}  // namespace qxl
