// What the commands do with each kind of record, one row per kind: the menu
// command that places a new one, and what changes one (the command that
// places its kind, run on the record, or the dialog that edits it).  The
// menu and "Ändra element" read the row.  What the editor
// writes of a kind is its other row (views/kind_texts.h), which qxltool uses
// without the commands; what the model knows of it is model/element_kinds.h.
// The header needs nothing: the rows, in kind_rows.cpp, name the commands.
#pragma once

#include <cstdint>

#include "editor/commands/command_table.h"
#include "model/element.h"

namespace qxl {

class Project;

struct KindCommands {
    std::int16_t id;
    // The menu command that places a new record of the kind; Command::None
    // for a kind no "Nytt element" item places.
    Command places;
    // Changes `e`, a record of the kind in the session's current course of
    // `project`, in place.
    void (*change)(Session& s, Project& project, element* e);
};

// The row of kind `id`; null for a kind no course of ours holds (a foreign
// file's), which nothing changes.
const KindCommands* kindCommands(int id);

// The row of the kind `command` places; null for a command that places none.
const KindCommands* kindPlacedBy(Command command);

// Changes `e`, a record of the current course, with its kind's editor; a
// record of a kind without a row is left alone.
void editElement(Session& s, Project& project, element* e);

}  // namespace qxl
