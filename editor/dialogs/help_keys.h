// The table of keys the help screen (F1) lists: every key of the editor,
// grouped by where it works.
#pragma once

#include <cstddef>

#include "editor/text/msgid.h"

namespace qxl {

// One line of the help screen: a heading (key null) or a key and what it
// does there, both screen texts.
struct HelpLine {
    const Msgid* key;
    Msgid what;
};

extern const HelpLine HELP_LINES[];
extern const std::size_t HELP_LINE_COUNT;

}  // namespace qxl
