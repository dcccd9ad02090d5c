// Start-up, the command loop and shutdown.
#include "editor/editor_main.h"

#include <cstdlib>

#include "editor/command_handler.h"
#include "editor/course_nav.h"
#include "editor/course_view.h"
#include "editor/editor_globals.h"
#include "editor/element_list.h"
#include "editor/menu.h"
#include "editor/recovery_offer.h"
#include "editor/start_project.h"
#include "editor/texts.h"
#include "editor/unsaved_work.h"
#include "model/course_table.h"
#include "toolkit/graphics.h"
#include "toolkit/keyboard.h"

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
    MaxX = getmaxx() - 1;
    MaxY = getmaxy() - 1;
}

namespace {

// The project the editor starts with: work an ended editor left, the file
// from the command line, or a new course 1 as always.
void startProject(const std::string& projectPath)
{
    qxl::startUnsavedWork();
    if (qxl::offerRecovery()) return;
    if (!projectPath.empty() && qxl::openProjectAtStart(projectPath)) return;
    startFirstLevel();
    // A new course 1 with nothing on it is nothing to lose.
    qxl::markSaved("");
}

}  // namespace

int editorMain(const std::string& projectPath)
{
    Initialize();
    setTerminationHandler(qxl::keepWorkOnSignal);
    isExit = false;
    freeAllLevels();
    startProject(projectPath);
    qxl::afterCommand();
    while (!isExit) {
        drawBasic(pBas);
        drawLevel(pBas, nullptr);
        handleMenu(menu(), nullptr);
        qxl::afterCommand();
    }
    qxl::endUnsavedWork();
    closegraph();
    return 0;
}
