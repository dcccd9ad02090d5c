// The tool's messages on standard error, and what every subcommand does
// around its work: reading files and holding the loaded project.
#pragma once

#include <cstddef>
#include <string>

namespace qxl {

// Writes "qxltool: error: <text>" and a line end to standard error, with
// control characters escaped (escapeControls).
void reportError(const std::string& text);

// Writes "qxltool: warning: <text>" and a line end to standard error, with
// control characters escaped.
void reportWarning(const std::string& text);

// Returns `text` with every control character, which a terminal could take
// as a command, written out instead: C0 controls and DEL as \xNN (\n, \t
// and \r by those names), C1 controls (U+0080..U+009F in UTF-8) as \uNNNN.
// Other bytes, UTF-8 letters included, stay as they are.
std::string escapeControls(const std::string& text);

// Reads the whole file at `path` (binary) into *data.  Returns false with a
// reason naming the file in *error: it cannot be opened or read, it is a
// directory, or it holds more than `limit` bytes (then at most limit + 1
// bytes were read, so an endless input such as /dev/zero ends too).
bool readWholeFile(const std::string& path, std::size_t limit, std::string* data, std::string* error);

}  // namespace qxl
