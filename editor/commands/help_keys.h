// The table of keys the help screen (F1, help_screen.h) lists: every key of the editor,
// grouped by where it works.  The keys of the commands come from their rows
// (command_table.h).
#pragma once

#include <vector>

#include "editor/dialogs/help_screen.h"

namespace qxl {

// The help screen's lines in the order shown: the menu bar's own keys, then
// the key of every command that has one in the command table's order, then
// the keys of the other places.
const std::vector<HelpLine>& helpLines();

}  // namespace qxl
