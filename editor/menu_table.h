// The three menus of the menu bar: titles, items and when each item is shown.
#pragma once

#include "editor/session.h"
#include "model/project.h"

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
    Never,         // "Vindinställningar": keeps the course items at 14 and 15
    NotFirstCourse,
    NotLastCourse,
    SeveralCourses,  // the project has more than one course
    CanUndo,         // there is a change to undo
    CanRedo,         // there is an undone change to redo
};

struct MenuItem {
    const char* text;
    ShowRule rule;
};

struct MenuDef {
    const char* title;
    int titleX;  // where the title stands in the menu bar text
    const MenuItem* items;
    int itemCount;
};

// menus[m] is menu m+1; the command code of item i is 10 * m + i.
extern const MenuDef menus[MENU_COUNT];

// Whether `rule` shows its item on the session's current course of
// `project`.
bool itemShown(const Session& s, const Project& project, ShowRule rule);

}  // namespace qxl
