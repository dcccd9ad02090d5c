// The menu tables and the show rules.
#include "editor/menu_table.h"

#include "editor/command_handler.h"
#include "editor/course_goto.h"
#include "editor/texts.h"
#include "model/course_list.h"
#include "model/project.h"

namespace qxl {

namespace {

const MenuItem NEW_ELEMENT_ITEMS[] = {
    {"Startplatta", ShowRule::NoStartPlate},
    {"Hål", ShowRule::NoHole},
    {"Vägg", ShowRule::Always},
    {"Backe", ShowRule::NoSlope},
};
// changeElement() reaches these same codes as record id - 1, so renumbering them affects more than
// the menu.
static_assert(CMD_STARTPLATE == 0 && CMD_HOLE == 1 && CMD_WALL == 2 && CMD_SLOPE == 3,
              "menu 1 lists its items in command-code order");

// All ten places are taken. An eleventh row would get code 20, which is CMD_LOAD.
const MenuItem SETTINGS_ITEMS[] = {
    {"Ändra element", ShowRule::Always},
    {"Ta bort element", ShowRule::HasElements},
    {"Baninställningar", ShowRule::Always},
    {"Vindinställningar", ShowRule::Never},
    {"Föregående bana", ShowRule::NotFirstCourse},
    {"Nästa bana", ShowRule::NotLastCourse},
    {TXT_MENU_COPY_COURSE, ShowRule::NotLastCourse},
    {TXT_MENU_GOTO_COURSE, ShowRule::SeveralCourses},
    {TXT_MENU_UNDO, ShowRule::CanUndo},
    {TXT_MENU_REDO, ShowRule::CanRedo},
};
// This checks the codes only, not the rows, so moving a row above still compiles and makes it run
// another command.
static_assert(CMD_CHANGE == 10 && CMD_REMOVE == 11 && CMD_SETTINGS == 12 && CMD_WIND == 13 &&
                  CMD_PREV_COURSE == 14 && CMD_NEXT_COURSE == 15 && CMD_COPY_COURSE == 16 &&
                  CMD_GOTO_COURSE == 17 && CMD_UNDO == 18 && CMD_REDO == 19,
              "menu 2 lists its items in command-code order");

const MenuItem FILE_ITEMS[] = {
    {"Ladda projekt", ShowRule::Always},
    {"Spara projekt", ShowRule::Always},
    {"Exportera banor", ShowRule::Always},
    {"Avsluta", ShowRule::Always},
};
static_assert(CMD_LOAD == 20 && CMD_SAVE == 21 && CMD_EXPORT == 22 && CMD_QUIT == 23,
              "menu 3 lists its items in command-code order");

// Takes the array by reference so that its length is deduced and itemCount follows the table.
template <int N>
constexpr int countOf(const MenuItem (&)[N])
{
    // drawBar() copies the rows into arrays of this size, plus one null that ends the texts for
    // submenu().
    static_assert(N <= MENU_MAX_ITEMS, "a menu has at most ten items");
    return N;
}

}  // namespace

// The titles stand where they fall in the bar text "Nytt element      ...".
const MenuDef menus[MENU_COUNT] = {
    {"Nytt element", 38, NEW_ELEMENT_ITEMS, countOf(NEW_ELEMENT_ITEMS)},
    {"Inställningar/Ändra", 182, SETTINGS_ITEMS, countOf(SETTINGS_ITEMS)},
    {"Spara/Ladda", 382, FILE_ITEMS, countOf(FILE_ITEMS)},
};

bool itemShown(const Session& s, const Project& project, ShowRule rule)
{
    switch (rule) {
    case ShowRule::Always: return true;
    case ShowRule::NoStartPlate: return findID(s.pBas, ID_STARTPLATE) == nullptr;
    case ShowRule::NoHole: return findID(s.pBas, ID_HOLE) == nullptr;
    case ShowRule::NoSlope: return findID(s.pBas, ID_SLOPE) == nullptr;
    // The first record is the base, which removeElement() never deletes, so a list of one offers
    // nothing to remove.
    case ShowRule::HasElements: return s.pBas != nullptr && s.pBas->pNext != nullptr;
    case ShowRule::Never: return false;
    case ShowRule::NotFirstCourse: return s.course != 1;
    case ShowRule::NotLastCourse: return s.course != MAX_COURSES;
    case ShowRule::SeveralCourses: return existingCourses(project) > 1;
    case ShowRule::CanUndo: return s.history.canUndo();
    case ShowRule::CanRedo: return s.history.canRedo();
    }
    // Reached only by a value outside the enumeration, since each case returns.
    return false;
}

}  // namespace qxl
