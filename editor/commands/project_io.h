// The whole project to and from a project file: saveProject writes it,
// loadProject puts a project that was read in its place and makes course 1
// current.
#pragma once

#include <string>

#include "editor/document/session.h"
#include "model/project.h"

namespace qxl {

// Writes every course of `project` to `path` through a temporary file that
// is renamed over it only when every byte reached the disk.  Returns true
// when the new file is in place; on false the previous file at `path` is
// exactly as it was and no temporary file is left, and *error (when given)
// says why.  A FIFO or device under the name is written straight through;
// a wait there for a FIFO's reader ends when a termination signal arrives.
// A project larger than readProjectFile reads is refused before anything
// is touched: *tooLarge (when given) is set, and false returned.  Changes
// nothing in memory.
bool saveProject(const Project& project, const char* path, std::string* error = nullptr, bool* tooLarge = nullptr);

// Replaces `project` with `read`, a complete project as read by
// readProjectFile; every old record is released.  Then course 1 becomes
// current: s.course 1, s.pBas, s.pCur, and from its base record the course
// size, the zoom and the view origin.  When course 1 is empty or has no base
// record it is started again as a new course with one fresh base record,
// and askCourseSize asks its size.  Cannot fail.
void loadProject(Session& s, Project& project, Project&& read);

}  // namespace qxl
