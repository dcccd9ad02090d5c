// The web page's requests, served by the editor's own commands.
#include "editor/page_requests.h"

#include <fstream>
#include <iterator>

#include <utility>

#include "editor/course_view.h"
#include "editor/element_list.h"
#include "editor/export_dialog.h"
#include "editor/layout.h"
#include "editor/menu.h"
#include "editor/project_io.h"
#include "editor/texts.h"
#include "editor/translation.h"
#include "editor/yes_no_keys.h"
#include "export/appvar_export.h"
#include "export/export_source.h"
#include "model/file_names.h"
#include "model/project_file.h"
#include "toolkit/graphics.h"
#include "toolkit/prompts.h"

namespace qxl {

namespace {

bool atMenuBar = false;
bool serving = false;

std::string baseName(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool readWholeFile(const char* path, std::string* bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The load command's reading and messages for a file the user picked on the
// page instead of typing its name.  The picking was the confirmation, so the
// safety question is only asked, as the load command asks it, when the
// project has unsaved changes.
void openProject(Session& s, Edit& edit, const std::string& path, PageReply* reply)
{
    const std::string name = baseName(path);
    if (!isProjectName(name)) {
        reply->status = "not opened: a project's name is 1 to 8 letters and digits, starting with a letter, then .QXL";
        return;
    }
    if (edit.hasUnsavedChanges() && !askYesNo(s.hooks, yesNoKeys(), TITLE_X, titleY(), tr(TXT_LOAD_UNSAVED))) return;
    Project read;
    switch (readProjectFile(path.c_str(), &read)) {
    case LoadResult::Loaded: {
        std::string saved = serializeProject(read);
        loadProject(s, edit.project(), std::move(read));
        edit.loadedAs(name, std::move(saved));
        break;
    }
    case LoadResult::CannotOpen: getWaitKey(s.hooks, MESSAGE_X, secondY(), tr(TXT_NO_FILE)); break;
    case LoadResult::WrongVersion: getWaitKey(s.hooks, MESSAGE_X, secondY(), tr(TXT_BAD_VERSION)); break;
    case LoadResult::Damaged: getWaitKey(s.hooks, MESSAGE_X, secondY(), tr(TXT_DAMAGED_FILE)); break;
    }
}

// The project under the name it was last saved or loaded as; a project that
// never had one is asked for one with the save command's name field.  The
// download is the browser's save: the project is saved under that name.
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
    reply->name = name;
    reply->bytes = serializeProject(edit.project());
    edit.savedAs(name);
}

// The export command itself, with its checks, question and messages; the
// download is the file it wrote.
void downloadExport(const Session& s, const Project& project, PageReply* reply)
{
    if (!exportCommand(s.hooks, project)) return;
    if (!readWholeFile(EXPORT_FILE, &reply->bytes)) {
        reply->status = std::string("cannot read back ") + EXPORT_FILE;
        return;
    }
    reply->name = EXPORT_FILE;
}

// As qxltool export --8xv: the AppVar file assembled from the export text.
void downloadAppVar(const Session& s, const Project& project, PageReply* reply)
{
    PageReply source;
    downloadExport(s, project, &source);
    if (source.name.empty()) {
        reply->status = source.status;
        return;
    }
    std::string file;
    AppVarRefusal why;
    if (!appVarFromExport(source.bytes, false, &file, &why)) {
        std::string reason = why.unreadable.empty() ? why.tooLong : why.unreadable;
        for (const FieldMisfit& m : why.misfits) reason += (reason.empty() ? "" : "; ") + describeMisfit(m);
        reply->status = std::string(APPVAR_FILE) + " not made: " + reason;
        return;
    }
    reply->name = APPVAR_FILE;
    reply->bytes = std::move(file);
}

// What the main loop shows between commands, and the menu bar closed.
void repaint(const Session& s)
{
    drawEditorScreen(courseView(s), s.pBas);
    drawCourseView(courseView(s), nullptr);
    drawMenuBar();
}

}  // namespace

void setAtMenuBar(bool atBar)
{
    atMenuBar = atBar;
}

bool pageRequestsWelcome()
{
    return atMenuBar && !serving;
}

PageReply servePageRequest(Session& s, Document& doc, PageRequest request, const std::string& uploadPath)
{
    PageReply reply;
    serving = true;
    int colour = getcolor();
    setcolor(LIGHTGREEN);
    switch (request) {
    case PageRequest::OpenProject:
        // An upload is a load: one undo step.
        doc.change(s, [&](Edit& e) { openProject(s, e, uploadPath, &reply); });
        break;
    case PageRequest::DownloadProject:
        doc.change(s, [&](Edit& e) { downloadProject(s, e, &reply); });
        break;
    case PageRequest::DownloadExport: downloadExport(s, doc.project(), &reply); break;
    case PageRequest::DownloadAppVar: downloadAppVar(s, doc.project(), &reply); break;
    }
    repaint(s);
    setcolor(colour);
    serving = false;
    return reply;
}

}  // namespace qxl
