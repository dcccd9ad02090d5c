// A new project: the guard of unsaved work, then the start's own first
// course.
#include "editor/commands/new_project.h"

#include "editor/commands/first_course.h"
#include "editor/dialogs/yes_no_keys.h"
#include "editor/document/window_title.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "editor/views/layout.h"
#include "model/project_file.h"
#include "toolkit/backend.h"
#include "toolkit/prompts.h"

namespace qxl {

void newProjectCommand(Session& s, Edit& edit)
{
    if (edit.hasUnsavedChanges()) {
        bool isESC = false;
        if (!askYesNo(s.hooks, yesNoKeys(), TITLE_X, titleY(), tr(TXT_NEW_UNSAVED), &isESC)) return;
    }
    edit.project().clear();
    s.selection.clear();
    // The document titles the window when the change ends; the size
    // question is already the new project's.
    backendSetTitle(windowTitle("", false).c_str());
    startFirstCourse(s, edit);
    if (s.isExit) return;
    // What the size question leaves is where the new project starts: nothing
    // in it is unsaved yet, and it has no name, so a save asks for one.  A
    // project the question's own Ctrl+O or Ctrl+S gave a name keeps it.
    if (!edit.toldWhatHappened()) edit.loadedAs("", serializeProject(edit.project()));
}

}  // namespace qxl
