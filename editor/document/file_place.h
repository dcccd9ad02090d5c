// Where the editor works: after it has read a project from another
// directory, saving and the load list go there, as a user of the file
// expects.
#pragma once

#include <string>

namespace qxl {

// Makes the directory of the file `path` the current one; a `path` without a
// directory leaves the current one.  When the directory cannot be entered it
// says so on stderr and the editor stays where it is.
void workWhereFileIs(const std::string& path);

// The current directory's whole path; empty when it cannot be told.
std::string currentDirectory();

// `name` as a whole path: as it is when it starts with '/', else after the
// current directory.  Empty when the current directory cannot be told.
std::string absolutePath(const std::string& name);

}  // namespace qxl
