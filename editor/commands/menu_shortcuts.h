// Keys of the menu bar that run a command without opening a menu: undo,
// redo, the help screen, the overview, the problem list and the file
// commands of every desktop program (Ctrl+O, Ctrl+S, Ctrl+Shift+S, Ctrl+E,
// Ctrl+Q).  Each command's keys are in its row (command_table.h).
#pragma once

#include "editor/commands/command_table.h"
#include "toolkit/input_event.h"

namespace qxl {

// The command `ev` stands for at the menu bar, or Command::None when it is no
// shortcut.
Command menuShortcut(const InputEvent& ev);

// The command `ev` stands for in the first course-size question, where only
// the commands allowed there work (AT_FIRST_QUESTION: load, both saves,
// export, quit): there is no course yet to undo anything on.  Command::None
// for every other event.
Command fileShortcut(const InputEvent& ev);

}  // namespace qxl
