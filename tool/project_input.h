// Reading the project file named on the command line.
#pragma once

#include <string>

#include "model/project.h"

namespace qxl {

// Reads the project file at `path` into *project.  Returns true when the
// whole file was read.  Otherwise returns false, leaves *project empty and
// puts an English reason naming the file in *error.
bool loadProjectFile(const std::string& path, Project* project, std::string* error);

}  // namespace qxl
