// The whole project in memory to and from a project file: saveProject writes
// the course table, loadProject puts a table that was read in its place and
// makes course 1 current.
#pragma once

#include <string>

#include "model/course_table.h"

namespace qxl {

// Writes every course of pLevels to `path` through a temporary file that is
// renamed over it only when every byte reached the disk.  Returns true when
// the new file is in place; on false the previous file at `path` is exactly
// as it was and no temporary file is left, and *error (when given) says why.
// Changes nothing in memory.
bool saveProject(const char* path, std::string* error = nullptr);

// Replaces the whole project with `levels`, a complete table as read by
// readProjectFile, and takes ownership of its records (its entries are set to
// null).  Every old record is released.  Then course 1 becomes current:
// level 1, pBas, pCur, and from its base record banX, banY, the zoom and the
// view origin.  When course 1 is empty or has no base record it is started
// again as a new course with one fresh base record, and initLevel asks its
// size.  Cannot fail.
void loadProject(element* levels[MAX_LEVELS]);

}  // namespace qxl
