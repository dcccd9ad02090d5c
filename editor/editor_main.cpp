// Start-up, the command loop and shutdown.
#include "editor/editor_main.h"

#include <cstdlib>

#include "editor/command_handler.h"
#include "editor/course_nav.h"
#include "editor/course_view.h"
#include "editor/editor_globals.h"
#include "editor/element_list.h"
#include "editor/menu.h"
#include "editor/page_requests.h"
#include "editor/texts.h"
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

int editorMain()
{
    Initialize();
    isExit = false;
    freeAllLevels();
    startFirstLevel();
    while (!isExit) {
        drawBasic(pBas);
        drawLevel(pBas, nullptr);
        // Requests from outside the keyboard (the web page's buttons) are
        // only served while the menu waits: no command is half done there.
        setAtMenuBar(true);
        int command = menu();
        setAtMenuBar(false);
        handleMenu(command, nullptr);
    }
    closegraph();
    return 0;
}
