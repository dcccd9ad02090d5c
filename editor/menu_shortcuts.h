// Keys of the menu bar that run a command without opening a menu: undo,
// redo and the help screen.
#pragma once

#include "editor/command_handler.h"
#include "toolkit/input_event.h"

namespace qxl {

// The command `ev` stands for at the menu bar (undo, redo, help), or
// Command::None when it is no shortcut.
Command menuShortcut(const InputEvent& ev);

}  // namespace qxl
