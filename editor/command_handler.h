// The command handler: one switch over the menu's command codes.
#pragma once

#include "editor/session.h"
#include "model/project.h"

namespace qxl {

// Command codes: 10 * (menu - 1) + item.
enum : int {
    CMD_STARTPLATE = 0,
    CMD_HOLE = 1,
    CMD_WALL = 2,
    CMD_SLOPE = 3,
    CMD_CHANGE = 10,
    CMD_REMOVE = 11,
    CMD_SETTINGS = 12,
    CMD_WIND = 13,  // listed in the menu but never shown
    CMD_PREV_COURSE = 14,
    CMD_NEXT_COURSE = 15,
    CMD_COPY_COURSE = 16,
    CMD_GOTO_COURSE = 17,
    CMD_UNDO = 18,
    CMD_REDO = 19,
    CMD_LOAD = 20,
    CMD_SAVE = 21,
    CMD_EXPORT = 22,
    CMD_QUIT = 23,
    // Keys of the menu bar that are no menu item.
    CMD_HELP = 30,
    // An event the menu bar hands to direct editing (direct_edit.h); the
    // main loop runs it, handleMenu does nothing with it.
    CMD_DIRECT_EDIT = 31,
};

// Runs command `val` on the session and the project to its end in colour
// 10.  `pEdit` is null from the menu, or the record "Ändra element" chose.
// Unknown codes do nothing.
void handleMenu(Session& s, Project& project, int val, element* pEdit);

}  // namespace qxl
