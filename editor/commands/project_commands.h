// The project load and save commands.
#pragma once

#include <string>

#include "editor/document/document.h"
#include "editor/document/session.h"

namespace qxl {

// How "Ladda projekt" starts.
struct LoadOptions {
    // Ask "Vill du stänga aktuellt projekt och ladda in sparat?" (or its
    // unsaved form) first.  Off where there is nothing to close yet.
    bool confirm = true;
};

// "Ladda projekt": after a J, asks names until one opens; the recent
// projects (recent_projects.h) and the current directory's files are
// offered to pick with Up and Down or the pointer.  A complete file replaces
// the project, makes its course 1 current and becomes the saved state under
// its name; a project from another directory makes the editor work there,
// as one named on the command line does.  Every refusal leaves both as they
// were.  Returns whether a project was loaded.
bool loadCommand(Session& s, Edit& edit, const LoadOptions& options);
void loadCommand(Session& s, Edit& edit);
// "Spara projekt" (Ctrl+Shift+S): asks a name (and before replacing a file,
// J/N/Esc) and writes the project under it, which is the document's name
// from then on.
void saveCommand(Session& s, Edit& edit);
// Ctrl+S: writes the project under the document's name without asking and
// leaves "Sparat: NAME.QXL" for the value line (Session::valueNote); a
// project without a name is asked for one as saveCommand asks.  A file that
// cannot be written is reported as saveCommand reports it.
void saveUnderNameCommand(Session& s, Edit& edit);

// "Spara projekt" without a document: asks the name as it does, writes
// `project` under it and shows the outcome until a key.  Returns the name
// written, or empty when the user gave up or the file could not be written.
std::string saveProjectAsked(const EventHooks& hooks, const Project& project);
// Writes `project` under `name` in the current directory without asking; a
// failure shows "Filen kan ej skapas" until a key.  Returns whether it was
// written.
bool saveProjectUnder(const EventHooks& hooks, const Project& project, const std::string& name);

// Saves `project` as `name` as the save commands do (saveProject, and the
// recent projects when it worked), with no message: false with the reason
// in *error, and *tooLarge set for a project too large to be read again.
bool saveProjectQuietly(const Project& project, const std::string& name, std::string* error,
                        bool* tooLarge = nullptr);

// What saveUnderNameCommand writes, for the quit question's S, where the
// editor ends right after: the project under `name`, or under a name asked
// as "Spara projekt" asks when `name` is empty.  Returns whether it was
// written; nothing is noted in a document.
bool saveBeforeQuit(const EventHooks& hooks, const Project& project, const std::string& name);

}  // namespace qxl
