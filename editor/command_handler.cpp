// The command handler: every command code reaches its command from here.
#include "editor/command_handler.h"

#include "editor/course_copy.h"
#include "editor/course_goto.h"
#include "editor/course_nav.h"
#include "editor/course_settings.h"
#include "editor/export_dialog.h"
#include "editor/help_screen.h"
#include "editor/placing.h"
#include "editor/problem_list.h"
#include "editor/project_commands.h"
#include "editor/undo_commands.h"
#include "toolkit/graphics.h"

namespace qxl {

// Runs the one command that val selects and returns when it does. The handler keeps no state and
// hands back no result; each command gets just the arguments it works on.
void handleMenu(Session& s, Project& project, int val, element* pEdit)
{
    // Set before the dispatch, so each command starts in this colour whatever was drawn last; it
    // is not put back here.
    setcolor(LIGHTGREEN);
    switch (val) {
    // pEdit goes to the four placing commands alone, which get no project.
    case CMD_STARTPLATE: placeStartPlate(s, pEdit); break;
    case CMD_HOLE: placeHole(s, pEdit); break;
    case CMD_WALL: placeWall(s, pEdit); break;
    case CMD_SLOPE: placeSlope(s, pEdit); break;
    case CMD_CHANGE: changeElement(s, project); break;
    case CMD_REMOVE: removeElement(s); break;
    case CMD_SETTINGS: courseSettings(s); break;
    case CMD_PREV_COURSE: previousCourse(s, project); break;
    case CMD_NEXT_COURSE: nextCourse(s, project); break;
    case CMD_COPY_COURSE: copyCourseCommand(s, project); break;
    case CMD_GOTO_COURSE: gotoCourseCommand(s, project); break;
    case CMD_UNDO: undoCommand(s, project); break;
    case CMD_REDO: redoCommand(s, project); break;
    case CMD_LOAD: loadCommand(s, project); break;
    case CMD_SAVE: saveCommand(s, project); break;
    case CMD_EXPORT: exportCommand(s.hooks, project); break;
    case CMD_QUIT: quitCommand(s, project); break;
    case CMD_HELP: showHelpScreen(s.hooks); break;
    case CMD_PROBLEMS: problemListCommand(s, project); break;
    // A code without a case runs no command, though the drawing colour has already changed by
    // then.
    default: break;
    }
}

}  // namespace qxl
