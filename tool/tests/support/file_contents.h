// Whole files read and written at once, for the tool's tests.
#pragma once

#include <string>

namespace qxl {

// Reads a whole file; empty when it cannot be read.
std::string readFile(const std::string& path);

// Writes `data` to `path`, replacing it; returns whether it worked.
bool writeFile(const std::string& path, const std::string& data);

}  // namespace qxl
