// Whole-project snapshots for undo and redo: the project's file bytes, which
// are compact (20 bytes a record), compare with ==, and give back every
// element value exactly, links aside.  The document (document.h) keeps them
// in its history.
#pragma once

#include <string>

#include "model/project.h"

namespace qxl {

struct Session;

using ProjectSnapshot = std::string;

// The project as it stands: every course's records in their order.
// Reads only.
ProjectSnapshot takeProjectSnapshot(const Project& project);

// Puts `snapshot` (from takeProjectSnapshot) in place of the whole project
// and makes course `course` the session's current one with its view, as
// stepping to it does, but never asks anything.  Returns false, and changes
// nothing, when the bytes are not a project or the course is not in it.
bool restoreProjectSnapshot(Session& s, Project& project, const ProjectSnapshot& snapshot, int course);

}  // namespace qxl
