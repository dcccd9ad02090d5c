// The quit command.
#include "editor/quit_command.h"

#include "editor/layout.h"
#include "editor/texts.h"
#include "editor/translation.h"
#include "editor/yes_no_keys.h"
#include "toolkit/prompts.h"

namespace qxl {

void quitCommand(Session& s, Edit& edit)
{
    s.isExit = askYesNo(s.hooks, yesNoKeys(), PROMPT_X, promptY(),
                        edit.hasUnsavedChanges() ? tr(TXT_QUIT_UNSAVED) : tr(TXT_QUIT));
    if (s.isExit) {
        // The document releases every course and writes nothing more.
        edit.endSession();
        s.pBas = s.pCur = s.pTemp = nullptr;
        s.selection.clear();
    }
}

}  // namespace qxl
