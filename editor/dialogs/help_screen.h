// The help screen: F1 at the menu bar (and at the first size question).
#pragma once

#include <string>
#include <vector>

#include "editor/text/msgid.h"
#include "toolkit/event_wait.h"

namespace qxl {

// One line of the help screen: a heading (key null) or a key and what it
// does there, both screen texts.
struct HelpLine {
    const Msgid* key;
    Msgid what;
};

// One text of the help screen where it is drawn: its top-left corner, the
// text in the current language, and its colour.
struct HelpText {
    int x, y;
    std::string text;
    int color;
};

// The help screen's pages in the current language: `lines` (the editor's
// keys: helpLines in commands/help_keys.h) laid out one line each under the
// title, a key indented one cell and what it does in a column right of the
// widest key, a heading 6 pixels lower than a key line would be; a page ends where the next line would not fit above
// its foot, and a heading never ends a page.  Each page also holds the
// title, with "N/M" at its right where there is more than one page, and the
// foot: how to turn the pages (where there are several) and
// "tryck någon tangent...".
std::vector<std::vector<HelpText>> helpPages(const std::vector<HelpLine>& lines);

// Clears the screen and shows the first page of helpPages(lines); PageDown
// and PageUp (and the wheel) turn the pages where there are several, and any
// other key closes the screen; pointer, wheel and resize events close nothing.  The caller
// repaints.
void showHelpScreen(const EventHooks& hooks, const std::vector<HelpLine>& lines);

}  // namespace qxl
