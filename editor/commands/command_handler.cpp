// Every command reaches its code from this table.
#include "editor/commands/command_handler.h"

#include "editor/commands/course_copy.h"
#include "editor/commands/course_goto.h"
#include "editor/commands/course_nav.h"
#include "editor/commands/course_settings.h"
#include "editor/commands/export_dialog.h"
#include "editor/dialogs/help_screen.h"
#include "editor/dialogs/overview.h"
#include "editor/commands/placing.h"
#include "editor/dialogs/problem_list.h"
#include "editor/commands/project_commands.h"
#include "editor/commands/quit_command.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// How a command reaches the project: through a change, through the
// history, or not at all.
struct CommandEntry {
    Command command;
    void (*changes)(Session&, Edit&);      // runs inside doc.change
    void (*reads)(Session&, Document&);    // anything else
};

void undo(Session& s, Document& doc) { doc.undo(s); }
void redo(Session& s, Document& doc) { doc.redo(s); }
void exportProject(Session& s, Document& doc) { exportCommand(s.hooks, doc.project()); }
void help(Session& s, Document&) { showHelpScreen(s.hooks); }
void problems(Session& s, Document& doc) { problemListCommand(s, doc.project(), doc.problems()); }
void overview(Session& s, Document& doc) { overviewCommand(s, doc); }
void placeNewStartPlate(Session& s, Edit&) { placeStartPlate(s, nullptr); }
void placeNewHole(Session& s, Edit&) { placeHole(s, nullptr); }
void placeNewWall(Session& s, Edit&) { placeWall(s, nullptr); }
void placeNewSlope(Session& s, Edit&) { placeSlope(s, nullptr); }
void change(Session& s, Edit&) { changeElement(s); }
void remove(Session& s, Edit&) { removeElement(s); }
void settings(Session& s, Edit&) { courseSettings(s); }
void previous(Session& s, Edit& e) { previousCourse(s, e.project()); }
void next(Session& s, Edit& e) { nextCourse(s, e.project()); }
void copyCourse(Session& s, Edit& e) { copyCourseCommand(s, e.project()); }
void gotoCourse(Session& s, Edit& e) { gotoCourseCommand(s, e.project()); }

constexpr CommandEntry COMMANDS[] = {
    {Command::None, nullptr, nullptr},
    {Command::PlaceStartPlate, placeNewStartPlate, nullptr},
    {Command::PlaceHole, placeNewHole, nullptr},
    {Command::PlaceWall, placeNewWall, nullptr},
    {Command::PlaceSlope, placeNewSlope, nullptr},
    {Command::ChangeElement, change, nullptr},
    {Command::RemoveElement, remove, nullptr},
    {Command::CourseSettings, settings, nullptr},
    // Stepping to a course that does not exist yet creates it.
    {Command::PreviousCourse, previous, nullptr},
    {Command::NextCourse, next, nullptr},
    {Command::CopyCourse, copyCourse, nullptr},
    {Command::GotoCourse, gotoCourse, nullptr},
    {Command::Undo, nullptr, undo},
    {Command::Redo, nullptr, redo},
    {Command::Load, loadCommand, nullptr},
    // A save changes no element, but it changes the saved state.
    {Command::Save, saveCommand, nullptr},
    {Command::SaveUnderName, saveUnderNameCommand, nullptr},
    {Command::Export, nullptr, exportProject},
    {Command::Quit, quitCommand, nullptr},
    {Command::Help, nullptr, help},
    // Going to a problem changes only the session.
    {Command::Problems, nullptr, problems},
    // Each change of the overview is a change of its own.
    {Command::Overview, nullptr, overview},
};
static_assert(sizeof COMMANDS / sizeof COMMANDS[0] == COMMAND_COUNT, "one entry per command");

constexpr bool listedInOrder()
{
    for (int i = 0; i < COMMAND_COUNT; i++)
        if (static_cast<int>(COMMANDS[i].command) != i) return false;
    return true;
}
static_assert(listedInOrder(), "the table lists the commands in the enum's order");

}  // namespace

void runCommand(Session& s, Document& doc, Command command)
{
    const int i = static_cast<int>(command);
    if (i <= 0 || i >= COMMAND_COUNT) return;
    const CommandEntry& entry = COMMANDS[i];
    setcolor(LIGHTGREEN);
    if (entry.changes != nullptr)
        doc.change(s, [&](Edit& e) { entry.changes(s, e); });
    else if (entry.reads != nullptr)
        entry.reads(s, doc);
}

}  // namespace qxl
