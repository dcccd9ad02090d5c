// The table of keys the help screen (F1) lists: every key of the editor,
// grouped by where it works.  The keys of the commands come from their rows
// (command_table.h).
#pragma once

#include <vector>

#include "editor/text/msgid.h"

namespace qxl {

// One line of the help screen: a heading (key null) or a key and what it
// does there, both screen texts.
struct HelpLine {
    const Msgid* key;
    Msgid what;
};

// The help screen's lines in the order shown: the menu bar's own keys, then
// the key of every command that has one in the command table's order, then
// the keys of the other places.
const std::vector<HelpLine>& helpLines();

}  // namespace qxl
