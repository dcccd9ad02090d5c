// The tool's messages on standard error, and what every subcommand does
// around its work: reading files and holding the loaded project.
#pragma once

#include <string>

namespace qxl {

// Writes "qxltool: error: <text>" and a line end to standard error.
void reportError(const std::string& text);

// Writes "qxltool: warning: <text>" and a line end to standard error.
void reportWarning(const std::string& text);

// Reads the whole file at `path` (binary) into *data.  Returns false with a
// reason naming the file in *error.
bool readWholeFile(const std::string& path, std::string* data, std::string* error);

// Releases every course of pLevels when it goes out of scope, so that each
// subcommand ends with an empty table whichever way it returns.
struct ProjectInMemory {
    ProjectInMemory() = default;
    ProjectInMemory(const ProjectInMemory&) = delete;
    ProjectInMemory& operator=(const ProjectInMemory&) = delete;
    ~ProjectInMemory();
};

}  // namespace qxl
