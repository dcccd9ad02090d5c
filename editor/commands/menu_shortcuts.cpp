// The menu bar's shortcuts, read from the command rows.
#include "editor/commands/menu_shortcuts.h"

namespace qxl {

Command menuShortcut(const InputEvent& ev)
{
    if (ev.kind != InputKind::Key) return Command::None;
    for (int i = 1; i < COMMAND_COUNT; i++) {
        const CommandRow& row = commandRow(static_cast<Command>(i));
        for (const CommandKey& k : row.keys)
            if ((k.code != 0 || k.scan != 0) && ev.code == k.code && ev.scan == k.scan && ev.shift == k.shift &&
                ev.ctrl == k.ctrl)
                return row.command;
    }
    return Command::None;
}

Command fileShortcut(const InputEvent& ev)
{
    const Command c = menuShortcut(ev);
    return commandRow(c).has(AT_FIRST_QUESTION) ? c : Command::None;
}

}  // namespace qxl
