// QXLEVEL.8xv from a finished export text: the data section assembled by the
// export's own data assembler and wrapped in the variable file.  One path for
// the tool's `export --8xv` and the web page's download.
#pragma once

#include <string>
#include <vector>

#include "export/data_assembler.h"

namespace qxl {

// Why an AppVar file was not made.  `unreadable` holds the assembler's reason
// when the text could not be read back; otherwise `misfits` lists each value
// that does not fit its field, or `tooLong` says the data is longer than an
// AppVar can hold.
struct AppVarRefusal {
    std::string unreadable;
    std::vector<FieldMisfit> misfits;
    std::string tooLong;
};

// Builds the .8xv file for the export text `source` into *file (archived
// sets the Flash flag).  Returns false, with *file untouched and the reason
// in *why, when the data section cannot be read, a value does not fit its
// field or the data is too long.
bool appVarFromExport(const std::string& source, bool archived, std::string* file, AppVarRefusal* why);

}  // namespace qxl
