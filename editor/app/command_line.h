// The editor's command line: `qxledit [--lang LANG] [NAME.QXL]`, `--help`,
// `--version`.
#pragma once

#include <iosfwd>
#include <string>

namespace qxl {

struct EditorCommandLine {
    std::string projectPath;  // the project to open at start; empty: none
    std::string language;     // --lang: the texts' language; empty follows the locale
    bool exitNow = false;     // --help, --version or a wrong command line
    int exitStatus = 0;       // when exitNow: 0 after help or version, 2 else
};

// The languages --lang takes: "sv", the language of the texts in the code,
// and one for each catalog the build made (po/XX.po), blank-separated.
const char* knownLanguages();

// Reads the arguments.  Help and the version go to `out`, a wrong command
// line's message (with a pointer to --help) to `err`; in those cases the
// result says to exit at once, before any window opens.  Never throws.
EditorCommandLine parseEditorCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace qxl
