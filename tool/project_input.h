// Reading the project named on the command line: a project file, or an
// .8xv or .Z80 read back through the import.
#pragma once

#include <string>
#include <vector>

#include "model/project.h"

namespace qxl {

// What the import said about a file it read, in English.
struct ImportReport {
    bool imported = false;           // the file was an .8xv or .Z80
    std::vector<std::string> notes;  // each approximated record and warning
    std::string summary;             // "18 courses read; the export gives the same bytes" or the count approximated
};

// Reads the project at `path` into *project: a project file, or a file the
// export wrote (QXLEVEL.8xv, ZQXLEVEL.Z80, told by their contents).
// Returns true when the whole file was read.  Otherwise returns false,
// leaves *project empty and puts an English reason naming the file in
// *error.  What the import said goes to *report; without one, its notes are
// reported as warnings on standard error.
bool loadProjectFile(const std::string& path, Project* project, std::string* error, ImportReport* report = nullptr);

// Reads the .8xv or .Z80 `bytes` (from the file `path`) through the import
// into *project; false with the reason, naming the file, in *error.
bool importProjectBytes(const std::string& path, const std::string& bytes, Project* project, std::string* error,
                        ImportReport* report);

}  // namespace qxl
