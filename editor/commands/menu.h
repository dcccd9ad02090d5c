// The menu bar of the lower-left quarter.
#pragma once

#include "editor/commands/command_table.h"
#include "editor/commands/menu_bar.h"
#include "editor/document/document.h"
#include "editor/document/session.h"

namespace qxl {

// Runs the menu bar for the session's current course of the document (its
// items follow it) until the user chooses an item, with the keys or the
// pointer; returns the item's command, or the command of a shortcut key
// (menu_shortcuts.h) pressed with or without a menu open.  The colour on
// entry is restored.
Command menu(const Session& s, const Document& doc);

// Where the menu bar stands: the highlighted title (1..MENU_COUNT) and the
// highlighted line of the open menu (0 when none is open).
struct MenuPlace {
    int menu = 1;
    int line = 0;
};

// menu() starting from *place (a line past the shown items becomes the
// last one).  On return *place is where the bar stood when the command
// comes back to the bar as it was (BACK_TO_BAR: the help screen, the problem
// list, the overview); after any other command it is the bar's start.  `place`
// may be null: the bar starts at its start.
// With `direct` (direct editing on): with no menu open, an event that
// takesDirectEvent (direct_edit.h) takes ends the menu with Command::None
// and is stored in *direct.  While something is selected, opening a menu
// blanks the value line first.
struct DirectEvent;
Command menu(const Session& s, const Document& doc, MenuPlace* place, DirectEvent* direct = nullptr);

// Draws one open menu at (x, y): the shown items of the null-terminated list
// `str` (enabled[i] false hides item i), the `selected`-th shown item (from 1)
// in light blue with its index stored in *itemID, and a frame whose rectangle
// goes to coords[0..3].  Returns the number of items shown.
int submenu(int x, int y, const char* const* str, int selected, const bool* enabled, int* coords, int* itemID);

// Clears the rectangle of an open menu and restores the full-screen viewport.
void erase(const int* coords);

}  // namespace qxl
