// The three menus of the menu bar: titles, items and when each item is shown.
#pragma once

#include "editor/commands/command_handler.h"
#include "editor/document/document.h"
#include "editor/text/msgid.h"
#include "editor/document/session.h"

namespace qxl {

constexpr int MENU_COUNT = 3;
constexpr int MENU_MAX_ITEMS = 10;

// When an item is offered; worked out again at every redraw of the menu.
enum class ShowRule {
    Always,
    NoStartPlate,  // the course has no start plate yet
    NoHole,
    NoSlope,
    HasElements,   // the course has a record after its base
    NotFirstCourse,
    NotLastCourse,
    SeveralCourses,  // the project has more than one course
    CanUndo,         // there is a change to undo
    CanRedo,         // there is an undone change to redo
};

// One line of a menu: what it says, when it is offered and what it runs.
struct MenuItem {
    Msgid text;
    ShowRule rule;
    Command command;
};

struct MenuDef {
    Msgid title;  // its place in the bar follows from the titles before it
    const MenuItem* items;
    int itemCount;
};

// menus[m] is menu m+1, its items in the order they are shown.
extern const MenuDef menus[MENU_COUNT];

// Whether `rule` shows its item on the session's current course of the
// document's project.
bool itemShown(const Session& s, const Document& doc, ShowRule rule);

}  // namespace qxl
