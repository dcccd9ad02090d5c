// The menu titles, the menus' items from the command rows, and the show rules.
#include "editor/commands/menu_table.h"

#include "editor/document/project_courses.h"
#include "editor/commands/kind_table.h"
#include "model/element_kinds.h"
#include "model/course_list.h"
#include "model/project.h"

namespace qxl {

// Decides which commands each menu holds and which of them show now. The menus keep no item lists:
// counting and lookup both scan the command table, so a row's menu number and its place in the
// table position the item. An item is offered when its command is available where the editor runs
// and its row's rule holds.
const MenuDef menus[MENU_COUNT] = {
    {N_("Nytt element")},
    {N_("Inställningar/Ändra")},
    {N_("Spara/Ladda")},
};

int menuItemCount(int menuIndex)
{
    int count = 0;
    for (int c = 1; c < COMMAND_COUNT; c++) count += commandRow(static_cast<Command>(c)).menu == menuIndex + 1;
    return count;
}

const CommandRow& menuItem(int menuIndex, int i)
{
    // The menu test comes first, so i counts down on this menu's rows alone. An index past the
    // last item ends at the None row.
    for (int c = 1; c < COMMAND_COUNT; c++) {
        const CommandRow& row = commandRow(static_cast<Command>(c));
        if (row.menu == menuIndex + 1 && i-- == 0) return row;
    }
    return commandRow(Command::None);
}

namespace {

bool roomForItsKind(const Session& s, Command command)
{
    const KindCommands* placed = kindPlacedBy(command);
    // Commands that place no element are never held back; a once-per-course kind has room only
    // while findID finds none.
    if (placed == nullptr) return true;
    const ElementKind* kind = elementKind(placed->id);
    return kind == nullptr || !kind->onePerCourse || findID(s.pBas, placed->id) == nullptr;
}

}  // namespace

bool itemShown(const Session& s, const Document& doc, const CommandRow& row)
{
    switch (row.rule) {
    case ShowRule::Always: return true;
    case ShowRule::RoomForItsKind: return roomForItsKind(s, row.command);
    case ShowRule::HasElements: return s.pBas != nullptr && s.pBas->pNext != nullptr;
    case ShowRule::NotFirstCourse: return s.course != 1;
    case ShowRule::NotLastCourse: return s.course != MAX_COURSES;
    case ShowRule::SeveralCourses: return existingCourses(doc.project()) > 1;
    case ShowRule::CanUndo: return doc.canUndo();
    case ShowRule::CanRedo: return doc.canRedo();
    }
    return false;
}

bool commandOffered(const Session& s, Command command)
{
    return !(s.inPage && commandRow(command).has(DESKTOP_ONLY));
}

bool itemOffered(const Session& s, const Document& doc, const CommandRow& row)
{
    return commandOffered(s, row.command) && itemShown(s, doc, row);
}

}  // namespace qxl
