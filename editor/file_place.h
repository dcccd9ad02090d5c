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

}  // namespace qxl
