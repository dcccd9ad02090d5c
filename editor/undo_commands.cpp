// The snapshots taken around each command, and stepping through them.
#include "editor/undo_commands.h"

#include <optional>
#include <utility>

#include "editor/command_handler.h"
#include "editor/project_snapshot.h"

namespace qxl {

namespace {

bool isHistoryCommand(int code)
{
    return code == CMD_UNDO || code == CMD_REDO;
}

// Puts a state from the history in place.  The history only ever holds
// snapshots taken of the project itself, so the restore cannot be refused;
// if it were, the project stays as it is.
void restore(Session& s, Project& project, const std::optional<UndoState<ProjectSnapshot>>& state)
{
    if (state) restoreProjectSnapshot(s, project, state->snapshot, state->course);
}

}  // namespace

void runRecorded(Session& s, Project& project, int code)
{
    if (isHistoryCommand(code)) {
        handleMenu(s, project, code, nullptr);
        return;
    }
    UndoState<ProjectSnapshot> before{takeProjectSnapshot(project), s.course};
    handleMenu(s, project, code, nullptr);
    if (s.isExit) return;
    if (takeProjectSnapshot(project) != before.snapshot) s.history.record(std::move(before), s.course);
}

void undoCommand(Session& s, Project& project)
{
    if (s.history.canUndo()) restore(s, project, s.history.undo(takeProjectSnapshot(project)));
}

void redoCommand(Session& s, Project& project)
{
    if (s.history.canRedo()) restore(s, project, s.history.redo(takeProjectSnapshot(project)));
}

}  // namespace qxl
