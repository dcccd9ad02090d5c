// Start-up, the command loop and shutdown.
#include "editor/editor_main.h"

#include <cstdlib>

#include "editor/command_handler.h"
#include "editor/course_nav.h"
#include "editor/course_view.h"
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
#include "model/course_list.h"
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

// The element a chosen problem names, highlighted in the list and the
// course as "Ändra element" highlights the record it walks to.
void drawHighlight(const Session& s)
{
    int color = getcolor();
    drawBasic(s, s.pBas, s.highlight);
    drawLevel(s, s.pBas, findNo(s.pBas, s.highlight));
    setcolor(color);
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
    while (!session.isExit) {
        drawBasic(session, session.pBas);
        drawLevel(session, session.pBas, nullptr);
        if (session.highlight > 0) drawHighlight(session);
        // Requests from outside the keyboard (the web page's buttons) are
        // only served while the menu waits: no command is half done there.
        setAtMenuBar(true);
        int command = menu(session, project);
        setAtMenuBar(false);
        session.highlight = 0;
        runRecorded(session, project, command);
        afterCommand(project);
    }
    endUnsavedWork();
    setTerminationHandler(nullptr);
    closegraph();
    return 0;
}

}  // namespace qxl
