// The quit command and its question over unsaved work.
#include "editor/commands/quit_command.h"

#include "editor/views/layout.h"
#include "editor/commands/project_commands.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "editor/dialogs/yes_no_keys.h"
#include "toolkit/graphics.h"
#include "toolkit/prompts.h"

namespace qxl {

bool askQuitOverUnsaved(const EventHooks& hooks, const Project& project, const std::string& name)
{
    // The third answer is told on the line below the question, which keeps
    // its own text and keys.
    const char* hint = tr(TXT_QUIT_SAVE_HINT);
    outtextxy(MESSAGE_X, secondY(), hint);
    Answer a = askYesNoOr(hooks, yesNoKeys(), saveKey(), PROMPT_X, promptY(), tr(TXT_QUIT_UNSAVED));
    nottextxy(MESSAGE_X, secondY(), hint);
    if (a == Answer::Third) return saveBeforeQuit(hooks, project, name);
    return a == Answer::Yes;
}

void quitCommand(Session& s, Edit& edit)
{
    s.isExit = edit.hasUnsavedChanges() ? askQuitOverUnsaved(s.hooks, edit.project(), edit.name())
                                        : askYesNo(s.hooks, yesNoKeys(), PROMPT_X, promptY(), tr(TXT_QUIT));
    if (s.isExit) {
        // The document releases every course and writes nothing more.
        edit.endSession();
        s.pBas = s.pTemp = nullptr;
        s.selection.clear();
    }
}

}  // namespace qxl
