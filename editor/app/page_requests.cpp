// The web page's requests, served by the editor's own commands.
#include "editor/app/page_requests.h"

#include <cstdio>
#include <string>
#include <utility>

#include "editor/dialogs/course_size.h"
#include "editor/views/course_view.h"
#include "editor/views/element_list.h"
#include "editor/commands/export_dialog.h"
#include "editor/commands/project_commands.h"
#include "editor/commands/first_course.h"
#include "editor/views/hint_line.h"
#include "editor/views/layout.h"
#include "editor/app/value_note.h"
#include "editor/dialogs/load_failure.h"
#include "editor/commands/menu.h"
#include "editor/commands/opened_file.h"
#include "editor/commands/project_io.h"
#include "editor/direct/selection_line.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "editor/dialogs/yes_no_keys.h"
#include "export/appvar_export.h"
#include "export/export_source.h"
#include "export/project_problems.h"
#include "model/file_names.h"
#include "model/path_parts.h"
#include "model/project_file.h"
#include "toolkit/graphics.h"
#include "toolkit/prompts.h"

namespace qxl {

namespace {

bool atMenuBar = false;
bool serving = false;
bool requestsInUse = false;

// The first course-size question: the start's change while it is asked, and
// what an upload there did.
struct FirstQuestion {
    Edit* start = nullptr;
    bool served = false;  // an upload came while the question was asked
    bool opened = false;  // and replaced the new course
    bool ended = false;   // the served request ends the question's wait
};
FirstQuestion firstQuestion;

constexpr int requestBit(PageRequest r)
{
    return 1 << static_cast<int>(r);
}
constexpr int EVERY_REQUEST = ((1 << (PAGE_REQUEST_LAST + 1)) - 1) & ~((1 << PAGE_REQUEST_FIRST) - 1);

// The load command's reading and messages for a file the user picked on the
// page instead of typing its name.  The picking was the confirmation, so the
// safety question is only asked, as the load command asks it, when the
// project has unsaved changes (never `overNewCourse`, the start's new
// course 1 still being asked for).
void openProject(Session& s, Edit& edit, const std::string& path, const PageAnnouncer& announce, PageReply* reply,
                 bool overNewCourse = false)
{
    const std::string name = lastPart(path);
    if (!isProjectName(name) && !isCalculatorFileName(name)) {
        reply->status = "not opened: a project's name is 1 to 8 letters and digits, starting with a letter, then .QXL";
        return;
    }
    // The first question's new course is nothing to lose, though the start
    // has not settled it yet.
    if (!overNewCourse && edit.hasUnsavedChanges() && !askYesNo(s.hooks, yesNoKeys(), TITLE_X, titleY(), tr(TXT_LOAD_UNSAVED))) return;
    Project read;
    const OpenedFile opened = readOpenedFile(path, &read);
    if (opened.result == LoadResult::Loaded) {
        takeOpenedFile(s, edit, path, std::move(read), opened);
        // The page keeps a project file under its name; an .8xv or .Z80
        // opens untitled, and the page tells them apart by the name.
        reply->name = name;
        return;
    }
    // Nothing read: the one report, with the file's own name.  The page's
    // status line says it too, at once: the screen waits for a key, and the
    // line must not stay empty meanwhile.
    reply->status = openFailureText(opened, name);
    if (announce) announce(reply->status);
    reportOpenFailure(s.hooks, opened, name);
}

// The project under the name it was last saved or loaded as; a project that
// never had one is asked for one with the save command's name field.  The
// download is the browser's save: the project is saved under that name, as
// Ctrl+S saves it, and counts as saved only when that worked; otherwise it
// is downloaded all the same and the reason is the reply's status.
void downloadProject(Session& s, Edit& edit, PageReply* reply)
{
    std::string name = edit.name();
    if (name.empty()) {
        ProjectFileName typed;
        outtextxy(TITLE_X, titleY(), tr(TXT_SAVE_AS));
        getFilename(s.hooks, PROMPT_X, promptY(), typed.text, PROJECT_NAME_LENGTH);
        nottextxy(TITLE_X, titleY(), tr(TXT_SAVE_AS));
        name = typed.text;
    }
    if (name.empty()) return;  // Esc in the name field
    // No file the editor would refuse to open again is handed over.
    if (!readableProjectFile(edit.project())) {
        reply->status = tr(TXT_SAVE_TOO_LARGE);
        getWaitKey(s.hooks, MESSAGE_X, secondY(), tr(TXT_SAVE_TOO_LARGE));
        return;
    }
    reply->name = name;
    reply->bytes = serializeProject(edit.project());
    std::string error;
    if (!saveProjectQuietly(edit.project(), name, &error)) {
        char status[512];
        std::snprintf(status, sizeof status, tr(TXT_DOWNLOAD_NOT_SAVED), name.c_str(), error.c_str());
        reply->status = status;
        return;
    }
    edit.savedAs(name);
}

// The export's checks and text, handed over as the download: with a refusal
// on the screen and on the page's status line, and no key to press after a
// success (the download is the message).
void downloadExport(const Session& s, const Project& project, const PageAnnouncer& announce, PageReply* reply)
{
    std::string text;
    auto tell = [&](const std::string& why) {
        reply->status = why;
        if (announce) announce(why);
    };
    if (!exportForDownload(s.hooks, project, &text, tell)) return;
    reply->name = EXPORT_FILE;
    reply->bytes = std::move(text);
}

// As qxltool export --8xv: the AppVar file assembled from the export text.
// A value that does not fit its field is named on the status line (in
// qxltool's words); the screen says the file cannot be made.
void downloadAppVar(const Session& s, const Project& project, const PageAnnouncer& announce, PageReply* reply)
{
    PageReply source;
    downloadExport(s, project, announce, &source);
    if (source.name.empty()) {
        reply->status = source.status;
        return;
    }
    std::string file;
    AppVarRefusal why;
    if (!appVarFromExport(source.bytes, false, &file, &why)) {
        std::string reason = why.unreadable.empty() ? why.tooLong : why.unreadable;
        for (const FieldMisfit& m : why.misfits) reason += (reason.empty() ? "" : "; ") + describeMisfit(m);
        char status[512];
        std::snprintf(status, sizeof status, tr(TXT_APPVAR_REFUSED_WHY), reason.c_str());
        reply->status = status;
        if (announce) announce(reply->status);
        getWaitKey(s.hooks, MESSAGE_X, secondY(), tr(TXT_APPVAR_REFUSED));
        return;
    }
    reply->name = APPVAR_FILE;
    reply->bytes = std::move(file);
}

// What the main loop shows between commands, and the menu bar closed with
// its hint line, whose count the request may have changed.
void repaint(Session& s, const Document& doc)
{
    drawEditorScreen(courseView(s), s.pBas);
    drawCourseView(courseView(s), nullptr);
    drawSelectionLine(s);
    drawMenuBar();
    drawHintLine(static_cast<int>(doc.problems().size()));
    // An upload of an .8xv says how its import went.
    showValueNote(s);
}

}  // namespace

void setAtMenuBar(bool atBar)
{
    atMenuBar = atBar;
}

void usePageRequests(bool inUse)
{
    requestsInUse = inUse;
}

bool pageRequestsInUse()
{
    return requestsInUse;
}

int pageRequestsWelcome()
{
    if (serving) return 0;
    if (atMenuBar) return EVERY_REQUEST;
    return firstQuestion.start != nullptr ? requestBit(PageRequest::OpenProject) : 0;
}

bool pageRequestEndsWait()
{
    bool ended = firstQuestion.ended;
    firstQuestion.ended = false;
    return ended;
}

void startFirstCourseOrUpload(Session& s, Edit& e)
{
    if (!requestsInUse) {
        startFirstCourse(s, e);
        return;
    }
    firstQuestion = FirstQuestion{&e};
    // A refused upload, whose message has been read, asks the question again.
    startFirstCourse(s, e,
                     OtherWayOut{[] { return firstQuestion.served; },
                                 [] {
                                     firstQuestion.served = false;
                                     return firstQuestion.opened;
                                 }});
    firstQuestion = FirstQuestion{};
}

PageReply servePageRequest(Session& s, Document& doc, PageRequest request, const std::string& uploadPath,
                           const PageAnnouncer& announce)
{
    PageReply reply;
    serving = true;
    int colour = getcolor();
    setcolor(LIGHTGREEN);
    if (firstQuestion.start != nullptr && request == PageRequest::OpenProject) {
        // Inside the start's own change; the question is asked again or
        // the start ends, and the main loop repaints.
        openProject(s, *firstQuestion.start, uploadPath, announce, &reply, true);
        firstQuestion.served = true;
        firstQuestion.opened = !reply.name.empty();
        firstQuestion.ended = true;
        setcolor(colour);
        serving = false;
        return reply;
    }
    switch (request) {
    case PageRequest::OpenProject:
        // An upload is a load: one undo step.
        doc.change(s, [&](Edit& e) { openProject(s, e, uploadPath, announce, &reply); });
        break;
    case PageRequest::DownloadProject:
        doc.change(s, [&](Edit& e) { downloadProject(s, e, &reply); });
        break;
    case PageRequest::DownloadExport: downloadExport(s, doc.project(), announce, &reply); break;
    case PageRequest::DownloadAppVar: downloadAppVar(s, doc.project(), announce, &reply); break;
    case PageRequest::SetLanguage:
        // Changes nothing; a finished change shows the title again, now in
        // the new language.
        doc.change(s, [](Edit&) {});
        break;
    }
    repaint(s, doc);
    setcolor(colour);
    serving = false;
    return reply;
}

}  // namespace qxl
