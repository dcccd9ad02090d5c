// Start-up, the command loop and shutdown.
#include "editor/editor_main.h"

#include <cstdlib>

#include "editor/command_handler.h"
#include "editor/course_nav.h"
#include "editor/course_view.h"
#include "editor/direct_edit.h"
#include "editor/selection.h"
#include "editor/selection_line.h"
#include "editor/element_list.h"
#include "editor/menu.h"
#include "editor/page_requests.h"
#include "editor/recovery_offer.h"
#include "editor/session.h"
#include "editor/start_project.h"
#include "editor/texts.h"
#include "editor/translation.h"
#include "editor/undo_commands.h"
#include "editor/unsaved_work.h"
#include "editor/window_close.h"
#include "model/project.h"
#include "toolkit/graphics.h"
#include "toolkit/keyboard.h"

namespace qxl {

int DetectVGA256()
{
    return 4;
}

void Initialize()
{
    int GraphDriver = 0;  // auto-detect
    int GraphMode = 0;
    installuserdriver("Svga256", DetectVGA256);
    initgraph(&GraphDriver, &GraphMode, "");
    int errorCode = graphresult();
    if (errorCode != 0) {
        cprintf(tr(TXT_GRAPHICS_ERROR), grapherrormsg(errorCode));
        consoleWaitKey();
        std::exit(1);
    }
}

namespace {

// The project the editor starts with: work an ended editor left, the file
// from the command line, or a new course 1 as always.
void startProject(Session& session, Project& project, const std::string& projectPath)
{
    startUnsavedWork();
    if (offerRecovery(session, project)) return;
    if (!projectPath.empty() && openProjectAtStart(session, project, projectPath)) return;
    startFirstCourse(session, project);
    // A new course 1 with nothing on it is nothing to lose.
    markSaved(project, "");
}

// A command from the menus may change the course or its list, so the
// selection goes; help, saving and exporting leave both alone, and undo and
// redo keep what is still there.
void keepSelectionAfter(Session& s, int command)
{
    if (command == CMD_HELP || command == CMD_SAVE || command == CMD_EXPORT) return;
    if (command == CMD_UNDO || command == CMD_REDO)
        keepSelectionInCourse(s);
    else
        s.selection.clear();
}

}  // namespace

int editorMain(Session& session, Project& project, const std::string& projectPath)
{
    Initialize();
    project.clear();
    session = Session{};
    session.hooks = closeHooks(project);
    setTerminationHandler([&project](int) { keepWorkOnSignal(project); });
    startProject(session, project, projectPath);
    afterCommand(project);
    DirectEdit direct;
    while (!session.isExit) {
        drawBasic(session, session.pBas);
        drawLevel(session, session.pBas, nullptr);
        drawSelectionLine(session);
        // Requests from outside the keyboard (the web page's buttons) are
        // only served while the menu waits: no command is half done there.
        setAtMenuBar(true);
        InputEvent pending;
        int command = menu(session, project, &pending);
        setAtMenuBar(false);
        if (command == CMD_DIRECT_EDIT) {
            runDirectEdit(direct, session, project, pending);
        } else {
            direct.breakRun();
            runRecorded(session, project, command);
            keepSelectionAfter(session, command);
        }
        afterCommand(project);
    }
    endUnsavedWork();
    setTerminationHandler(nullptr);
    closegraph();
    return 0;
}

}  // namespace qxl
