// The whole export source, ZQXLEVEL.Z80, built in memory from the
// project, so that the file is only ever replaced by a complete text.
#pragma once

#include <string>

#include "export/course_records.h"
#include "model/file_names.h"
#include "model/project.h"

namespace qxl {

// Why a project could not be written: the course (1..18) that lacks its
// start plate or its hole.
struct ExportFailure {
    int course;
    MissingElement missing;
};

// Builds the source of all 18 courses of `project` into *text (replacing what
// it held), with CR LF line ends, ISO 8859-1 comments and no line end after
// the last ".end".  Returns true when the text is complete.  Returns false
// when a course lacks its start plate or hole and sets *why; *text then holds
// what was written up to that point.  Reads the project only.  The checks of
// export_check.h are the caller's.
bool Export(const Project& project, std::string* text, ExportFailure* why);

}  // namespace qxl
