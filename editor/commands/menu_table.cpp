// The menu tables and the show rules.
#include "editor/commands/menu_table.h"

#include "editor/commands/course_goto.h"
#include "editor/text/texts.h"
#include "model/course_list.h"
#include "model/project.h"

namespace qxl {

namespace {

const MenuItem NEW_ELEMENT_ITEMS[] = {
    {N_("Startplatta"), ShowRule::NoStartPlate, Command::PlaceStartPlate},
    {N_("Hål"), ShowRule::NoHole, Command::PlaceHole},
    {N_("Vägg"), ShowRule::Always, Command::PlaceWall},
    {N_("Backe"), ShowRule::NoSlope, Command::PlaceSlope},
};

const MenuItem SETTINGS_ITEMS[] = {
    {N_("Ändra element"), ShowRule::Always, Command::ChangeElement},
    {N_("Ta bort element"), ShowRule::HasElements, Command::RemoveElement},
    {N_("Baninställningar"), ShowRule::Always, Command::CourseSettings},
    {N_("Föregående bana"), ShowRule::NotFirstCourse, Command::PreviousCourse},
    {N_("Nästa bana"), ShowRule::NotLastCourse, Command::NextCourse},
    {TXT_MENU_COPY_COURSE, ShowRule::NotLastCourse, Command::CopyCourse},
    {TXT_MENU_GOTO_COURSE, ShowRule::SeveralCourses, Command::GotoCourse},
    {TXT_MENU_OVERVIEW, ShowRule::Always, Command::Overview},
    {TXT_MENU_UNDO, ShowRule::CanUndo, Command::Undo},
    {TXT_MENU_REDO, ShowRule::CanRedo, Command::Redo},
};

const MenuItem FILE_ITEMS[] = {
    {N_("Ladda projekt"), ShowRule::Always, Command::Load},
    {N_("Spara projekt"), ShowRule::Always, Command::Save},
    {N_("Exportera banor"), ShowRule::Always, Command::Export},
    {N_("Avsluta"), ShowRule::Always, Command::Quit},
};

template <int N>
constexpr int countOf(const MenuItem (&)[N])
{
    static_assert(N <= MENU_MAX_ITEMS, "a menu has at most ten items");
    return N;
}

}  // namespace

const MenuDef menus[MENU_COUNT] = {
    {N_("Nytt element"), NEW_ELEMENT_ITEMS, countOf(NEW_ELEMENT_ITEMS)},
    {N_("Inställningar/Ändra"), SETTINGS_ITEMS, countOf(SETTINGS_ITEMS)},
    {N_("Spara/Ladda"), FILE_ITEMS, countOf(FILE_ITEMS)},
};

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

}  // namespace qxl
