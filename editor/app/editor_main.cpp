// Start-up, the command loop and shutdown.
#include "editor/app/editor_main.h"
#include "editor/app/value_note.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "editor/commands/command_handler.h"
#include "editor/dialogs/course_size.h"
#include "editor/views/course_view.h"
#include "editor/direct/direct_edit.h"
#include "editor/views/element_list.h"
#include "editor/commands/first_course.h"
#include "editor/views/layout.h"
#include "editor/commands/menu.h"
#include "editor/app/large_view_loop.h"
#include "editor/app/page_requests.h"
#include "editor/app/recovery_offer.h"
#include "editor/document/recovery_store.h"
#include "editor/direct/selection_line.h"
#include "editor/document/session.h"
#include "editor/app/start_project.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "editor/app/window_close.h"
#include "model/course_list.h"
#include "toolkit/graphics.h"
#include "toolkit/graphics_start.h"
#include "toolkit/console.h"

namespace qxl {

void Initialize()
{
    int errorCode = startGraphics();
    if (errorCode != 0) {
        cprintf(tr(TXT_GRAPHICS_ERROR), grapherrormsg(errorCode));
        consoleWaitKey();
        std::exit(1);
    }
}

namespace {

// Where unsaved work is kept; without it the editor works on, only without
// recovery files.
void openRecovery(Document& doc)
{
    std::string error;
    const std::string directory = privateDirectoryPath(PrivatePlace::State, &error);
    if (directory.empty() || !doc.openRecovery(directory, &error))
        std::fprintf(stderr, "qxledit: unsaved work will not be kept: %s\n", error.c_str());
}

// The project the editor starts with: work an ended editor left, the file
// from the command line, or a new course 1 as always.
void startProject(Session& session, Document& doc, const std::string& projectPath)
{
    openRecovery(doc);
    OrphanRecovery restoredFrom;
    bool restored = false;
    doc.begin([&](Edit& e) {
        restored = offerRecovery(session, e, doc.recovery(), &restoredFrom);
        if (restored) return;
        if (!projectPath.empty() && openProjectAtStart(session, e, projectPath)) return;
        startFirstCourseOrUpload(session, e);
    });
    // Only now is the work in this editor's own recovery file.
    if (restored) doc.recovery().moveAside(&restoredFrom);
}

// A command from the menus may change the course or its list, so the
// selection goes before it runs, unless its row says it keeps it.
void dropSelectionFor(Session& s, Command command)
{
    if (!commandRow(command).has(KEEPS_SELECTION)) s.selection.clear();
}

// The element a chosen problem names, highlighted in the list and the
// course as "Ändra element" highlights the record it walks to.
void drawHighlight(const Session& s)
{
    int color = getcolor();
    const CourseView v = courseView(s);
    drawEditorScreen(v, s.pBas, s.highlight);
    drawCourseView(v, findNo(s.pBas, s.highlight));
    setcolor(color);
}

}  // namespace

int editorMain(Session& session, Document& doc, const std::string& projectPath)
{
    Initialize();
    // Whatever the document held goes, as does any recovery store it had.
    doc.end();
    session = Session{};
    session.inPage = pageRequestsInUse();
    session.hooks = closeHooks(doc);
    setTerminationHandler([&doc](int) {
        doc.keepWorkOnSignal();
        closegraph();
    });
    startProject(session, doc, projectPath);
    DirectEdit direct;
    // Each course's zoom and position in the large view (F4).
    LargeViewMemory large;
    // The help screen, the problem list and the overview come back to the
    // menu bar as they found it.
    MenuPlace place;
    while (!session.isExit) {
        drawEditorScreen(courseView(session), session.pBas);
        drawCourseView(courseView(session), nullptr);
        showValueNote(session);
        if (session.highlight > 0) drawHighlight(session);
        // The list scrolls to the selected record chosen last, as to a
        // highlighted one.
        if (!session.selection.empty()) drawEditorScreen(courseView(session), session.pBas, session.selection.back());
        drawSelectionLine(session);
        // Requests from outside the keyboard (the web page's buttons) are
        // only served while the menu waits: no command is half done there.
        setAtMenuBar(true);
        DirectEvent pending;
        Command command = menu(session, doc, &place, &pending);
        setAtMenuBar(false);
        session.highlight = 0;
        if (pending.taken) {
            runDirectEdit(direct, session, doc, pending.event);
            continue;
        }
        direct.breakRun();
        doc.breakMerge();
        dropSelectionFor(session, command);
        runCommand(session, doc, command);
        if (session.largeView) runLargeView(large, direct, session, doc);
    }
    doc.end();
    setTerminationHandler(nullptr);
    closegraph();
    return 0;
}

}  // namespace qxl
