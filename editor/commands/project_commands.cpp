// "Ladda projekt" and "Spara projekt": the dialogue around reading and
// writing a project file.
#include "editor/commands/project_commands.h"

#include <cstdio>
#include <utility>

#include "editor/document/file_place.h"
#include "editor/views/layout.h"
#include "editor/dialogs/folder_line.h"
#include "editor/dialogs/load_failure.h"
#include "editor/dialogs/project_file_list.h"
#include "editor/commands/opened_file.h"
#include "editor/commands/project_io.h"
#include "editor/document/recent_projects.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "editor/dialogs/yes_no_keys.h"
#include "model/file_names.h"
#include "model/file_replace.h"
#include "model/path_parts.h"
#include "model/project_file.h"
#include "toolkit/graphics.h"
#include "toolkit/prompts.h"

namespace qxl {

namespace {

// Notes `name` (in the current directory, or a whole path) as the project
// opened or saved last; a list that cannot be written costs only the list.
void noteRecent(const std::string& name)
{
    const std::string path = absolutePath(name);
    if (!path.empty()) noteRecentProject(path);
}

// Asks names until one opens or the user gives up (Esc at the missing-file
// message, or Esc in the field); the recent projects, the project files of
// the current directory and the files the export wrote there (.8xv, .Z80)
// can be picked instead of typed.  Returns what reading the last name gave,
// and in *path what was read; on Loaded, *read holds the file's project.
OpenedFile askAndRead(Session& s, std::string* path, Project* read)
{
    int chosen = -1;
    bool escaped = false;
    std::vector<ProjectChoice> list =
        loadChoices(recentProjects(), projectNamesIn("."), currentDirectory(), projectPathKind);
    appendCalculatorFiles(&list, calculatorFilesIn("."), currentDirectory());
    NameChoices choices = projectFileChoices(list, &chosen);
    // Esc backs out: nothing is read, the command ends where it started.
    choices.escaped = &escaped;
    OpenedFile opened;
    ProjectFileName name;
    for (;;) {
        getFilename(s.hooks, PROMPT_X, promptY(), name.text, PROJECT_NAME_LENGTH, "QXL", choices);
        if (escaped) break;
        *path = chosen >= 0 ? list[static_cast<std::size_t>(chosen)].path : std::string(name.text);
        opened = readOpenedFile(*path, read);
        if (opened.result != LoadResult::CannotOpen) break;
        if (getWaitKey(s.hooks, MESSAGE_X, secondY(), tr(TXT_NO_FILE))) break;
    }
    eraseProjectFileList();
    return opened;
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
    drawFolderBeside(TXT_SAVE_AS);
    ProjectFileName name;
    bool write = askSaveName(hooks, name);
    eraseFolderBeside(TXT_SAVE_AS);
    nottextxy(TITLE_X, titleY(), tr(TXT_SAVE_AS));
    if (!write) return "";
    bool tooLarge = false;
    bool saved = saveProject(project, name.text, nullptr, &tooLarge);
    if (saved) noteRecent(name.text);
    // The success message only once the new file has replaced the old.
    getWaitKey(hooks, MESSAGE_X, secondY(), saved ? tr(TXT_SAVED) : saveFailure(tooLarge));
    return saved ? std::string(name.text) : std::string();
}

bool saveProjectQuietly(const Project& project, const std::string& name, std::string* error, bool* tooLarge)
{
    if (!saveProject(project, name.c_str(), error, tooLarge)) return false;
    noteRecent(name);
    return true;
}

bool saveProjectUnder(const EventHooks& hooks, const Project& project, const std::string& name)
{
    bool tooLarge = false;
    if (!saveProjectQuietly(project, name, nullptr, &tooLarge)) {
        getWaitKey(hooks, MESSAGE_X, secondY(), saveFailure(tooLarge));
        return false;
    }
    return true;
}

bool loadCommand(Session& s, Edit& edit, const LoadOptions& options)
{
    if (options.confirm && !askYesNo(s.hooks, yesNoKeys(), TITLE_X, titleY(),
                                     edit.hasUnsavedChanges() ? tr(TXT_LOAD_UNSAVED) : tr(TXT_LOAD_CONFIRM)))
        return false;
    outtextxy(TITLE_X, titleY(), tr(TXT_OPEN));
    drawFolderBeside(TXT_OPEN);
    Project read;
    std::string path;
    const OpenedFile opened = askAndRead(s, &path, &read);
    eraseFolderBeside(TXT_OPEN);
    nottextxy(TITLE_X, titleY(), tr(TXT_OPEN));
    // Only a complete file replaces the project; every refusal leaves the
    // old one as it was.
    if (opened.result == LoadResult::Loaded) {
        const std::string whole = absolutePath(path);
        // A project read from another directory: the editor works there from
        // now on, as with a file named on the command line.
        workWhereFileIs(path);
        takeOpenedFile(s, edit, path, std::move(read), opened);
        if (!whole.empty()) noteRecentProject(whole);
        return true;
    }
    // Esc in the name field or at "the file does not exist" says nothing more.
    if (opened.refused || opened.result != LoadResult::CannotOpen) reportOpenFailure(s.hooks, opened, path);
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
