// Reading a file the user opens, by any of the ways to open one (the load
// dialog and its recent list, the command line, the page's upload): a
// project file, or an .8xv or .Z80 the export wrote, read back through the
// import and opened as an untitled project.
#pragma once

#include <string>
#include <vector>

#include "editor/document/document.h"
#include "editor/document/session.h"
#include "export/project_import.h"
#include "model/file_names.h"
#include "model/project_file.h"

namespace qxl {

struct OpenedFile {
    LoadResult result = LoadResult::CannotOpen;  // Loaded when a project was read
    bool calculatorFile = false;                 // an .8xv or .Z80 (by its contents or its name)
    bool refused = false;                        // the import refused it: `refusal` says why
    ImportRefusal refusal;
    std::vector<ImportNote> notes;               // what the import could only approximate
    int courses = 0;
    bool exact = false;                          // the export gives the file's bytes again
    int approximated = 0;
};

// Reads the file at `path` into *read: an .8xv or .Z80 (told by its
// contents; a file so named that is neither is refused by the import) or
// else a project file.  *read is empty unless the result is Loaded.
OpenedFile readOpenedFile(const std::string& path, Project* read);

// The message for a file that was not read (result not Loaded), naming it.
std::string openFailureText(const OpenedFile& opened, const std::string& path);

// The one report of a file not read (reportLoadFailure, with the import's
// refusals besides): the message until a key.  Returns true when that key
// was Esc.
bool reportOpenFailure(const EventHooks& hooks, const OpenedFile& opened, const std::string& path);

// Puts `read`, read by readOpenedFile from `path`, in the project's place
// (loadProject) and tells the document what it was: a project loaded under
// its name, or an untitled project imported from the file, whose outcome
// the value line then shows.  The selection of the project that went is
// cleared.
void takeOpenedFile(Session& s, Edit& edit, const std::string& path, Project&& read, const OpenedFile& opened);

// "18 banor lästa; exporten ger samma byte" or the number approximated.
std::string importSummary(const OpenedFile& opened);

}  // namespace qxl
