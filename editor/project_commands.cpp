// "Ladda projekt" and "Spara projekt": the dialogue around reading and
// writing a project file in the current directory.
#include "editor/project_commands.h"

#include "editor/editor_globals.h"
#include "editor/layout.h"
#include "editor/project_io.h"
#include "editor/texts.h"
#include "editor/window_close.h"
#include "model/file_replace.h"
#include "model/project_file.h"
#include "toolkit/graphics.h"
#include "toolkit/prompts.h"

namespace {

constexpr int NAME_LENGTH = 8;  // letters and digits before ".QXL"

// Asks names until one opens or the user gives up with Esc at the
// missing-file message.  Returns the outcome of reading the last name; on
// Loaded, `table` holds the file's project.
LoadResult askAndRead(element* table[MAX_LEVELS])
{
    for (;;) {
        getFilename(editorHooks(), PROMPT_X, promptY(), filename, NAME_LENGTH);
        LoadResult result = readProjectFile(filename, table);
        if (result != LoadResult::CannotOpen) return result;
        if (getWaitKey(editorHooks(), MESSAGE_X, secondY(), TXT_NO_FILE)) return result;
    }
}

// Asks names until one may be written: a new name, or an existing one the
// user agrees to overwrite.  Returns false when the user pressed Esc.
bool askSaveName()
{
    bool isESC = false;
    for (;;) {
        getFilename(editorHooks(), PROMPT_X, promptY(), filename, NAME_LENGTH);
        // Anything under the name, even a file that cannot be read, is only
        // replaced on the user's J.
        if (!fileExists(filename)) return true;
        if (getJN(editorHooks(), MESSAGE_X, secondY(), TXT_OVERWRITE_ESC, &isESC)) return true;
        if (isESC) return false;
    }
}

}  // namespace

void loadCommand()
{
    if (!getJN(editorHooks(), TITLE_X, titleY(), TXT_LOAD_CONFIRM)) return;
    outtextxy(TITLE_X, titleY(), TXT_OPEN);
    element* table[MAX_LEVELS];
    LoadResult result = askAndRead(table);
    nottextxy(TITLE_X, titleY(), TXT_OPEN);
    // Only a complete file replaces the project; every refusal leaves the
    // old one as it was.
    switch (result) {
    case LoadResult::Loaded: loadProject(table); break;
    case LoadResult::CannotOpen: break;
    case LoadResult::WrongVersion: getWaitKey(editorHooks(), MESSAGE_X, secondY(), TXT_BAD_VERSION); break;
    case LoadResult::Damaged: getWaitKey(editorHooks(), MESSAGE_X, secondY(), TXT_DAMAGED_FILE); break;
    }
}

void saveCommand()
{
    outtextxy(TITLE_X, titleY(), TXT_SAVE_AS);
    bool write = askSaveName();
    nottextxy(TITLE_X, titleY(), TXT_SAVE_AS);
    if (!write) return;
    // The success message only once the new file has replaced the old.
    getWaitKey(editorHooks(), MESSAGE_X, secondY(), saveProject(filename) ? TXT_SAVED : TXT_CANNOT_CREATE);
}
