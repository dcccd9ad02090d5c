// "Ladda projekt" and "Spara projekt": the dialogue around reading and
// writing a project file.
#include "editor/commands/project_commands.h"

#include <sys/stat.h>

#include <cstdio>
#include <utility>

#include "editor/document/file_place.h"
#include "editor/views/layout.h"
#include "editor/dialogs/load_failure.h"
#include "editor/dialogs/project_file_list.h"
#include "editor/document/project_io.h"
#include "editor/document/recent_projects.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "editor/dialogs/yes_no_keys.h"
#include "model/file_names.h"
#include "model/file_replace.h"
#include "model/native_file.h"
#include "model/path_parts.h"
#include "model/project_file.h"
#include "toolkit/graphics.h"
#include "toolkit/prompts.h"

namespace qxl {

namespace {

bool isRegularFile(const std::string& path)
{
    struct stat st {};
    return statPath(path, &st) == 0 && S_ISREG(st.st_mode);
}

// Notes `name` (in the current directory, or a whole path) as the project
// opened or saved last; a list that cannot be written costs only the list.
void noteRecent(const std::string& name)
{
    const std::string path = absolutePath(name);
    if (!path.empty()) rememberRecentProject(recentProjectsFile(), path);
}

// Asks names until one opens or the user gives up (Esc at the missing-file
// message, or in the field where options allow it); the recent projects and
// the project files of the current directory can be picked instead of
// typed.  Returns the outcome of reading the last name, and in *path what
// was read; on Loaded, *read holds the file's project.
LoadResult askAndRead(Session& s, const LoadOptions& options, std::string* path, Project* read)
{
    int chosen = -1;
    bool escaped = false;
    const std::vector<ProjectChoice> list =
        loadChoices(loadRecentProjects(recentProjectsFile()), projectNamesIn("."), currentDirectory(),
                    [](const std::string& p) { return isRegularFile(p); });
    NameChoices choices = projectFileChoices(list, &chosen);
    if (options.escCancels) choices.escaped = &escaped;
    LoadResult result = LoadResult::CannotOpen;
    ProjectFileName name;
    for (;;) {
        getFilename(s.hooks, PROMPT_X, promptY(), name.text, PROJECT_NAME_LENGTH, "QXL", choices);
        if (escaped) break;
        *path = chosen >= 0 ? list[static_cast<std::size_t>(chosen)].path : std::string(name.text);
        result = readProjectFile(path->c_str(), read);
        if (result != LoadResult::CannotOpen) break;
        if (getWaitKey(s.hooks, MESSAGE_X, secondY(), tr(TXT_NO_FILE))) break;
    }
    eraseProjectFileList();
    return result;
}

// Asks names until one may be written: a new name, or an existing one the
// user agrees to overwrite.  Returns false when the user pressed Esc.
bool askSaveName(const EventHooks& hooks, ProjectFileName& name)
{
    bool isESC = false;
    for (;;) {
        getFilename(hooks, PROMPT_X, promptY(), name.text, PROJECT_NAME_LENGTH);
        // Anything under the name, even a file that cannot be read, is only
        // replaced on the user's J.
        if (!fileExists(name.text)) return true;
        if (askYesNo(hooks, yesNoKeys(), MESSAGE_X, secondY(), tr(TXT_OVERWRITE_ESC), &isESC)) return true;
        if (isESC) return false;
    }
}

// Why a save failed: a project the reader would refuse, or the file.
const char* saveFailure(bool tooLarge)
{
    return tr(tooLarge ? TXT_SAVE_TOO_LARGE : TXT_CANNOT_CREATE);
}

}  // namespace

std::string saveProjectAsked(const EventHooks& hooks, const Project& project)
{
    outtextxy(TITLE_X, titleY(), tr(TXT_SAVE_AS));
    ProjectFileName name;
    bool write = askSaveName(hooks, name);
    nottextxy(TITLE_X, titleY(), tr(TXT_SAVE_AS));
    if (!write) return "";
    bool tooLarge = false;
    bool saved = saveProject(project, name.text, nullptr, &tooLarge);
    if (saved) noteRecent(name.text);
    // The success message only once the new file has replaced the old.
    getWaitKey(hooks, MESSAGE_X, secondY(), saved ? tr(TXT_SAVED) : saveFailure(tooLarge));
    return saved ? std::string(name.text) : std::string();
}

bool saveProjectUnder(const EventHooks& hooks, const Project& project, const std::string& name)
{
    bool tooLarge = false;
    if (!saveProject(project, name.c_str(), nullptr, &tooLarge)) {
        getWaitKey(hooks, MESSAGE_X, secondY(), saveFailure(tooLarge));
        return false;
    }
    noteRecent(name);
    return true;
}

bool loadCommand(Session& s, Edit& edit, const LoadOptions& options)
{
    if (options.confirm && !askYesNo(s.hooks, yesNoKeys(), TITLE_X, titleY(),
                                     edit.hasUnsavedChanges() ? tr(TXT_LOAD_UNSAVED) : tr(TXT_LOAD_CONFIRM)))
        return false;
    outtextxy(TITLE_X, titleY(), tr(TXT_OPEN));
    Project read;
    std::string path;
    LoadResult result = askAndRead(s, options, &path, &read);
    nottextxy(TITLE_X, titleY(), tr(TXT_OPEN));
    // Only a complete file replaces the project; every refusal leaves the
    // old one as it was.
    switch (result) {
    case LoadResult::Loaded: {
        // The file's own state is the saved one, even when course 1 must be
        // started again because the file has none to show.
        std::string saved = serializeProject(read);
        const std::string whole = absolutePath(path);
        // A project read from another directory: the editor works there from
        // now on, as with a file named on the command line.
        workWhereFileIs(path);
        loadProject(s, edit.project(), std::move(read));
        edit.loadedAs(lastPart(path), std::move(saved));
        if (!whole.empty()) rememberRecentProject(recentProjectsFile(), whole);
        return true;
    }
    case LoadResult::CannotOpen: break;
    case LoadResult::WrongVersion: getWaitKey(s.hooks, MESSAGE_X, secondY(), tr(TXT_BAD_VERSION)); break;
    case LoadResult::Damaged: getWaitKey(s.hooks, MESSAGE_X, secondY(), tr(TXT_DAMAGED_FILE)); break;
    default: getWaitKey(s.hooks, MESSAGE_X, secondY(), loadFailureText(result, path).c_str()); break;
    }
    return false;
}

void loadCommand(Session& s, Edit& edit)
{
    loadCommand(s, edit, LoadOptions{});
}

void saveCommand(Session& s, Edit& edit)
{
    std::string name = saveProjectAsked(s.hooks, edit.project());
    if (!name.empty()) edit.savedAs(name);
}

void saveUnderNameCommand(Session& s, Edit& edit)
{
    if (edit.name().empty()) {
        saveCommand(s, edit);
        return;
    }
    const std::string name = edit.name();
    if (!saveProjectUnder(s.hooks, edit.project(), name)) return;
    edit.savedAs(name);
    char note[300];
    std::snprintf(note, sizeof note, tr(TXT_SAVED_AS_NOTE), name.c_str());
    s.valueNote = note;
}

bool saveBeforeQuit(const EventHooks& hooks, const Project& project, const std::string& name)
{
    return name.empty() ? !saveProjectAsked(hooks, project).empty() : saveProjectUnder(hooks, project, name);
}

}  // namespace qxl
