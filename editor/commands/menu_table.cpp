// The menu titles, the menus' items from the command rows, and the show rules.
#include "editor/commands/menu_table.h"

#include "editor/commands/course_goto.h"
#include "model/course_list.h"
#include "model/project.h"

namespace qxl {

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
    for (int c = 1; c < COMMAND_COUNT; c++) {
        const CommandRow& row = commandRow(static_cast<Command>(c));
        if (row.menu == menuIndex + 1 && i-- == 0) return row;
    }
    return commandRow(Command::None);
}

bool itemShown(const Session& s, const Document& doc, ShowRule rule)
{
    switch (rule) {
    case ShowRule::Always: return true;
    case ShowRule::NoStartPlate: return findID(s.pBas, ID_STARTPLATE) == nullptr;
    case ShowRule::NoHole: return findID(s.pBas, ID_HOLE) == nullptr;
    case ShowRule::NoSlope: return findID(s.pBas, ID_SLOPE) == nullptr;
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
    return commandOffered(s, row.command) && itemShown(s, doc, row.rule);
}

}  // namespace qxl
