// The rows of the commands' kind table (kind_table.h), one per kind, and
// the editor each row names.  They stand apart from their header, as the
// command rows do: they name the placing commands, which read the table
// ("Ändra element" changes the chosen record with its row's editor).
#include "editor/commands/kind_table.h"

#include "editor/commands/course_settings.h"
#include "editor/commands/placing.h"
#include "model/kind_rows.h"

namespace qxl {

namespace {

void editCourseSize(Session& s, Project& project, element*) { courseSizeDialog(s, project); }
void editCourseSettings(Session& s, Project& project, element*) { courseSettings(s, project); }

// A placing command changes a record of its kind when it is given one.  The
// base record is the course's size; the start screen is made and changed by
// the course settings, which "Baninställningar" offers always.
constexpr KindCommands KINDS[] = {
    {ID_BASE, Command::None, editCourseSize},
    {ID_STARTPLATE, Command::PlaceStartPlate, placeStartPlate},
    {ID_HOLE, Command::PlaceHole, placeHole},
    {ID_WALL, Command::PlaceWall, placeWall},
    {ID_SLOPE, Command::PlaceSlope, placeSlope},
    {ID_STARTSCREEN, Command::None, editCourseSettings},
};
static_assert(rowsInKindOrder(KINDS), "one row per kind, in the order of the kind codes");

constexpr bool eachCommandPlacesOneKind()
{
    for (int i = 0; i < ELEMENT_KIND_COUNT; i++)
        for (int j = i + 1; j < ELEMENT_KIND_COUNT; j++)
            if (KINDS[i].places != Command::None && KINDS[i].places == KINDS[j].places) return false;
    return true;
}
static_assert(eachCommandPlacesOneKind(), "no command places two kinds");

}  // namespace

const KindCommands* kindCommands(int id)
{
    return rowOfKind(KINDS, id);
}

const KindCommands* kindPlacedBy(Command command)
{
    if (command == Command::None) return nullptr;
    for (const KindCommands& k : KINDS)
        if (k.places == command) return &k;
    return nullptr;
}

void editElement(Session& s, Project& project, element* e)
{
    if (const KindCommands* k = kindCommands(e->id)) k->change(s, project, e);
}

}  // namespace qxl
