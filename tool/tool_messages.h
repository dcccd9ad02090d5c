// The tool's messages on standard error, and reading whole input files.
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

}  // namespace qxl
