// Keys of the menu bar that run a command without opening a menu: undo,
// redo, the help screen and the problem list.
#pragma once

#include "toolkit/input_event.h"

namespace qxl {

// The command code `ev` stands for at the menu bar (CMD_UNDO, CMD_REDO,
// CMD_HELP, CMD_PROBLEMS), or -1 when it is no shortcut.
int menuShortcut(const InputEvent& ev);

}  // namespace qxl
