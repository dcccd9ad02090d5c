// "Ladda projekt" and "Spara projekt": the dialogue around reading and
// writing a project file in the current directory.
#include "editor/project_commands.h"

#include <utility>

#include "editor/layout.h"
#include "editor/project_file_list.h"
#include "editor/project_io.h"
#include "editor/texts.h"
#include "editor/translation.h"
#include "editor/window_close.h"
#include "editor/yes_no_keys.h"
#include "model/file_replace.h"
#include "model/project_file.h"
#include "model/file_names.h"
#include "toolkit/graphics.h"
#include "toolkit/prompts.h"

namespace qxl {

namespace {

// Asks names until one opens or the user gives up with Esc at the
// missing-file message; the project files of the current directory can be
// picked with Up and Down instead of typed.  Returns the outcome of reading
// the last name; on Loaded, *read holds the file's project.
LoadResult askAndRead(Session& s, ProjectFileName& name, Project* read)
{
    NameChoices choices = projectFileChoices(projectNamesIn("."));
    LoadResult result = LoadResult::CannotOpen;
    for (;;) {
        getFilename(s.hooks, PROMPT_X, promptY(), name.text, PROJECT_NAME_LENGTH, "QXL", choices);
        result = readProjectFile(name.text, read);
        if (result != LoadResult::CannotOpen) break;
        if (getWaitKey(s.hooks, MESSAGE_X, secondY(), tr(TXT_NO_FILE))) break;
    }
    eraseProjectFileList();
    return result;
}

// Asks names until one may be written: a new name, or an existing one the
// user agrees to overwrite.  Returns false when the user pressed Esc.
bool askSaveName(Session& s, ProjectFileName& name)
{
    bool isESC = false;
    for (;;) {
        getFilename(s.hooks, PROMPT_X, promptY(), name.text, PROJECT_NAME_LENGTH);
        // Anything under the name, even a file that cannot be read, is only
        // replaced on the user's J.
        if (!fileExists(name.text)) return true;
        if (askYesNo(s.hooks, yesNoKeys(), MESSAGE_X, secondY(), tr(TXT_OVERWRITE_ESC), &isESC)) return true;
        if (isESC) return false;
    }
}

}  // namespace

void loadCommand(Session& s, Edit& edit)
{
    if (!askYesNo(s.hooks, yesNoKeys(), TITLE_X, titleY(),
                  edit.hasUnsavedChanges() ? tr(TXT_LOAD_UNSAVED) : tr(TXT_LOAD_CONFIRM)))
        return;
    outtextxy(TITLE_X, titleY(), tr(TXT_OPEN));
    Project read;
    ProjectFileName name;
    LoadResult result = askAndRead(s, name, &read);
    nottextxy(TITLE_X, titleY(), tr(TXT_OPEN));
    // Only a complete file replaces the project; every refusal leaves the
    // old one as it was.
    switch (result) {
    case LoadResult::Loaded: {
        // The file's own state is the saved one, even when course 1 must be
        // started again because the file has none to show.
        std::string saved = serializeProject(read);
        loadProject(s, edit.project(), std::move(read));
        edit.loadedAs(name.text, std::move(saved));
        break;
    }
    case LoadResult::CannotOpen: break;
    case LoadResult::WrongVersion: getWaitKey(s.hooks, MESSAGE_X, secondY(), tr(TXT_BAD_VERSION)); break;
    case LoadResult::Damaged: getWaitKey(s.hooks, MESSAGE_X, secondY(), tr(TXT_DAMAGED_FILE)); break;
    }
}

void saveCommand(Session& s, Edit& edit)
{
    outtextxy(TITLE_X, titleY(), tr(TXT_SAVE_AS));
    ProjectFileName name;
    bool write = askSaveName(s, name);
    nottextxy(TITLE_X, titleY(), tr(TXT_SAVE_AS));
    if (!write) return;
    bool saved = saveProject(edit.project(), name.text);
    if (saved) edit.savedAs(name.text);
    // The success message only once the new file has replaced the old.
    getWaitKey(s.hooks, MESSAGE_X, secondY(), saved ? tr(TXT_SAVED) : tr(TXT_CANNOT_CREATE));
}

}  // namespace qxl
