// The editor's commands: what the menu items and the menu bar's shortcuts
// run, and the one place each is reached from.
#pragma once

#include "editor/document/document.h"
#include "editor/document/session.h"

namespace qxl {

enum class Command {
    None,  // nothing chosen
    PlaceStartPlate,
    PlaceHole,
    PlaceWall,
    PlaceSlope,
    ChangeElement,
    RemoveElement,
    CourseSettings,
    PreviousCourse,
    NextCourse,
    CopyCourse,
    GotoCourse,
    Undo,
    Redo,
    Load,
    Save,
    SaveUnderName,  // Ctrl+S: under the current name, without asking
    Export,
    Quit,
    Help,
    Problems,  // F3: the list of every problem of the project
    Overview,  // F2 and menu 2: all courses at a glance
    Count  // the number of commands, for the tables that list them all
};
constexpr int COMMAND_COUNT = static_cast<int>(Command::Count);

// Runs `command` to its end in colour 10 on the session's current course.
// A command that may change the project runs inside doc.change, so that it
// is recorded once; undo and redo step through the document's history; the
// others only read.  Command::None does nothing.
void runCommand(Session& s, Document& doc, Command command);

}  // namespace qxl
