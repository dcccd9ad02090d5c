// The command handler: every command code reaches its command from here.
#include "editor/command_handler.h"

#include "editor/course_nav.h"
#include "editor/course_settings.h"
#include "editor/placing.h"
#include "editor/project_commands.h"
#include "editor/window_close.h"
#include "export/export_command.h"
#include "toolkit/graphics.h"

void handleMenu(int val, element* pEdit)
{
    setcolor(LIGHTGREEN);
    switch (val) {
    case CMD_STARTPLATE: placeStartPlate(pEdit); break;
    case CMD_HOLE: placeHole(pEdit); break;
    case CMD_WALL: placeWall(pEdit); break;
    case CMD_SLOPE: placeSlope(pEdit); break;
    case CMD_CHANGE: changeElement(); break;
    case CMD_REMOVE: removeElement(); break;
    case CMD_SETTINGS: courseSettings(); break;
    case CMD_PREV_LEVEL: previousLevel(); break;
    case CMD_NEXT_LEVEL: nextLevel(); break;
    case CMD_LOAD: loadCommand(); break;
    case CMD_SAVE: saveCommand(); break;
    case CMD_EXPORT: exportCommand(editorHooks()); break;
    case CMD_QUIT: quitCommand(); break;
    default: break;
    }
}
