// Knowing whether the project is saved, and keeping unsaved work in a
// recovery file (recovery_store.h) so that nothing is lost when the editor
// ends without a save.
//
// "Saved" means: the project's file bytes equal those of the last save or
// load.  Comparing bytes makes any way back to the saved state count as
// saved.  A recovery file exists exactly while the work is unsaved; it holds
// the project as it stood after the last finished command.
#pragma once

#include <string>

#include "editor/recovery_store.h"
#include "model/project.h"

namespace qxl {

// This editor's recovery store (closed when startUnsavedWork could not open
// it).  Lives as long as the program.
RecoveryStore& recoveryStore();

// Opens this editor's recovery store in the directory the environment names
// (XDG_STATE_HOME, HOME).  Until markSaved or markRestored gives the editor
// its first project nothing counts as unsaved.  When the store cannot open,
// a line on standard error says why and the editor works on without
// recovery files.
void startUnsavedWork();

// `project` as it is now was just saved to, or loaded from, `name`
// (NAME.QXL, or a path's last part): it is the saved state from now on, and
// the recovery file goes.
void markSaved(const Project& project, const std::string& name);
// Like markSaved, but the saved state is `savedBytes` (a load whose course 1
// had to be started again differs from its file).
void markSaved(const Project& project, const std::string& name, const std::string& savedBytes);
// `project` as it is now was restored from a recovery file under `name`: it
// is unsaved until the next save.
void markRestored(const Project& project, const std::string& name);

// Whether `project` differs from the saved state.
bool hasUnsavedChanges(const Project& project);

// After every command: writes the recovery file when `project` changed
// since it was last written, removes it when it is back at its saved state,
// and sets the window title.  A failed write is reported once on standard
// error; the editor goes on.
void afterCommand(const Project& project);

// What a termination signal does (the termination handler of the waits,
// event_wait.h): the recovery file keeps the project as it stood after the
// last finished command; without unsaved work the recovery store is closed
// cleanly.  Then `project` is released and graphics are closed.
void keepWorkOnSignal(Project& project);

// A clean end (quit, window close, or a signal with nothing unsaved): the
// recovery file and this editor's lock go.
void endUnsavedWork();

}  // namespace qxl
