// The three menus of the menu bar: their titles, and their items as the
// command rows (command_table.h) give them, with when each is shown.
#pragma once

#include "editor/commands/command_table.h"
#include "editor/document/document.h"
#include "editor/document/session.h"
#include "editor/text/msgid.h"

namespace qxl {

struct MenuDef {
    Msgid title;  // its place in the bar follows from the titles before it
};

// menus[m] is menu m+1.
extern const MenuDef menus[MENU_COUNT];

// The number of items of menu `menuIndex` (0..MENU_COUNT-1), shown or not.
int menuItemCount(int menuIndex);

// Item i (0..menuItemCount-1) of menu `menuIndex`: the row of its command,
// the items in the order of the command table.
const CommandRow& menuItem(int menuIndex, int i);

// Whether the rule of `row` shows its item on the session's current course
// of the document's project.
bool itemShown(const Session& s, const Document& doc, const CommandRow& row);

// Whether `command` is offered at all where the editor runs: in the web page
// a DESKTOP_ONLY command has neither its item nor its key.
bool commandOffered(const Session& s, Command command);

// Whether the item of `row` is in its menu now: offered, and shown by its rule.
bool itemOffered(const Session& s, const Document& doc, const CommandRow& row);

}  // namespace qxl
