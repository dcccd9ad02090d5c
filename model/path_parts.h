// The two parts of a file's path the editor shows and works in: the last
// part (the file's own name) and the directory before it.
#pragma once

#include <string>

namespace qxl {

// The part of `path` after its last '/', or all of `path` when it has none.
// Pure.
std::string lastPart(const std::string& path);

// The directory part of `path`: what stands before its last '/', "/" for a
// file right under the root, and "" when `path` names no directory (then the
// file is in the current one).  Pure.
std::string directoryPart(const std::string& path);

}  // namespace qxl
