// Start-up, the command loop and shutdown.
#include "editor/editor_main.h"

#include <cstdlib>

#include "editor/command_handler.h"
#include "editor/course_nav.h"
#include "editor/course_view.h"
#include "editor/element_list.h"
#include "editor/menu.h"
#include "editor/page_requests.h"
#include "editor/session.h"
#include "editor/texts.h"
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
        cprintf(TXT_GRAPHICS_ERROR, grapherrormsg(errorCode));
        consoleWaitKey();
        std::exit(1);
    }
}

int editorMain(Session& session, Project& project)
{
    Initialize();
    project.clear();
    session = Session{};
    session.hooks = closeHooks(project);
    startFirstCourse(session, project);
    while (!session.isExit) {
        drawBasic(session, session.pBas);
        drawLevel(session, session.pBas, nullptr);
        // Requests from outside the keyboard (the web page's buttons) are
        // only served while the menu waits: no command is half done there.
        setAtMenuBar(true);
        int command = menu(session);
        setAtMenuBar(false);
        handleMenu(session, project, command, nullptr);
    }
    closegraph();
    return 0;
}

}  // namespace qxl
