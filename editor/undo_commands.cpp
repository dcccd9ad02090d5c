// The editor's one undo history, and the snapshots taken around each command.
#include "editor/undo_commands.h"

#include "editor/command_handler.h"
#include "editor/editor_globals.h"
#include "editor/project_snapshot.h"
#include "model/course_table.h"

namespace {

ProjectHistory history;

bool isHistoryCommand(int code)
{
    return code == CMD_UNDO || code == CMD_REDO;
}

// Puts a state from the history in place.  The history only ever holds
// snapshots taken of the project itself, so the restore cannot be refused;
// if it were, the project stays as it is.
void restore(const std::optional<UndoState<ProjectSnapshot>>& state)
{
    if (state) restoreProjectSnapshot(state->snapshot, state->course);
}

}  // namespace

void runRecorded(int code)
{
    if (isHistoryCommand(code)) {
        handleMenu(code, nullptr);
        return;
    }
    UndoState<ProjectSnapshot> before{takeProjectSnapshot(), level};
    handleMenu(code, nullptr);
    if (isExit) return;
    if (takeProjectSnapshot() != before.snapshot) history.record(std::move(before), level);
}

bool canUndo()
{
    return history.canUndo();
}

bool canRedo()
{
    return history.canRedo();
}

void undoCommand()
{
    if (history.canUndo()) restore(history.undo(takeProjectSnapshot()));
}

void redoCommand()
{
    if (history.canRedo()) restore(history.redo(takeProjectSnapshot()));
}

void clearUndoHistory()
{
    history.clear();
}
