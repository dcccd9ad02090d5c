// The editor's command line: `qxledit [NAME.QXL]`, `--help`, `--version`.
#pragma once

#include <iosfwd>
#include <string>

namespace qxl {

struct EditorCommandLine {
    std::string projectPath;  // the project to open at start; empty: none
    bool exitNow = false;     // --help, --version or a wrong command line
    int exitStatus = 0;       // when exitNow: 0 after help or version, 2 else
};

// Reads the arguments.  Help and the version go to `out`, a wrong command
// line's message (with a pointer to --help) to `err`; in those cases the
// result says to exit at once, before any window opens.  Never throws.
EditorCommandLine parseEditorCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace qxl
