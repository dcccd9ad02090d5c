// Reading the project file named on the command line into the course table.
#pragma once

#include <string>

namespace qxl {

// Reads the project file at `path` into pLevels, which must hold no courses.
// Returns true when the whole file was read; pLevels then owns its courses
// (release them with freeAllLevels).  Otherwise returns false, leaves
// pLevels empty and puts an English reason naming the file in *error.
bool loadProjectFile(const std::string& path, std::string* error);

}  // namespace qxl
