// The web page's requests, served by the editor's own commands.
#include "editor/page_requests.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include <utility>

#include "editor/course_view.h"
#include "editor/element_list.h"
#include "editor/export_dialog.h"
#include "editor/layout.h"
#include "editor/load_failure.h"
#include "editor/menu.h"
#include "editor/project_io.h"
#include "editor/texts.h"
#include "editor/translation.h"
#include "editor/unsaved_work.h"
#include "editor/yes_no_keys.h"
#include "export/appvar_export.h"
#include "export/export_source.h"
#include "model/project_file.h"
#include "toolkit/graphics.h"
#include "toolkit/prompts.h"

namespace qxl {

namespace {

constexpr int NAME_LENGTH = 8;  // letters and digits before ".QXL", as the save command asks

bool atMenuBar = false;
bool serving = false;

// NAME.QXL as the editor's name field makes it: a letter, then up to seven
// letters or digits, all upper case.
bool isProjectName(const std::string& name)
{
    const std::string ext = ".QXL";
    if (name.size() < 1 + ext.size() || name.size() > NAME_LENGTH + ext.size()) return false;
    if (name.compare(name.size() - ext.size(), ext.size(), ext) != 0) return false;
    for (std::size_t i = 0; i + ext.size() < name.size(); i++) {
        char c = name[i];
        bool letter = c >= 'A' && c <= 'Z';
        bool digit = c >= '0' && c <= '9';
        if (!(letter || (digit && i > 0))) return false;
    }
    return true;
}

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
void openProject(Session& s, Project& project, const std::string& path, PageReply* reply)
{
    const std::string name = baseName(path);
    if (!isProjectName(name)) {
        reply->status = "not opened: a project's name is 1 to 8 letters and digits, starting with a letter, then .QXL";
        return;
    }
    if (hasUnsavedChanges(project) && !getJN(s.hooks, yesNoKeys(), TITLE_X, titleY(), tr(TXT_LOAD_UNSAVED))) return;
    Project read;
    switch (LoadResult result = readProjectFile(path.c_str(), &read)) {
    case LoadResult::Loaded: {
        std::string saved = serializeProject(read);
        loadProject(s, project, std::move(read));
        std::strncpy(s.filename, name.c_str(), sizeof s.filename - 1);
        s.filename[sizeof s.filename - 1] = '\0';
        markSaved(project, s.filename, saved);
        break;
    }
    case LoadResult::CannotOpen: getWaitKey(s.hooks, MESSAGE_X, secondY(), tr(TXT_NO_FILE)); break;
    case LoadResult::WrongVersion: getWaitKey(s.hooks, MESSAGE_X, secondY(), tr(TXT_BAD_VERSION)); break;
    case LoadResult::Damaged: getWaitKey(s.hooks, MESSAGE_X, secondY(), tr(TXT_DAMAGED_FILE)); break;
    default: getWaitKey(s.hooks, MESSAGE_X, secondY(), loadFailureText(result, name).c_str()); break;
    }
}

// The project under the name it was last saved or loaded as; a project that
// never had one is asked for one with the save command's name field.
void downloadProject(Session& s, const Project& project, PageReply* reply)
{
    if (s.filename[0] == '\0') {
        outtextxy(TITLE_X, titleY(), tr(TXT_SAVE_AS));
        getFilename(s.hooks, PROMPT_X, promptY(), s.filename, NAME_LENGTH);
        nottextxy(TITLE_X, titleY(), tr(TXT_SAVE_AS));
    }
    reply->name = s.filename;
    reply->bytes = serializeProject(project);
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
    drawBasic(s, s.pBas);
    drawLevel(s, s.pBas, nullptr);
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

PageReply servePageRequest(Session& s, Project& project, PageRequest request, const std::string& uploadPath)
{
    PageReply reply;
    serving = true;
    int colour = getcolor();
    setcolor(LIGHTGREEN);
    switch (request) {
    case PageRequest::OpenProject: openProject(s, project, uploadPath, &reply); break;
    case PageRequest::DownloadProject: downloadProject(s, project, &reply); break;
    case PageRequest::DownloadExport: downloadExport(s, project, &reply); break;
    case PageRequest::DownloadAppVar: downloadAppVar(s, project, &reply); break;
    }
    afterCommand(project);
    repaint(s);
    setcolor(colour);
    serving = false;
    return reply;
}

}  // namespace qxl
