// The editor's command line: qxledit [--lang LANG] [--help].
#pragma once

#include <string>

namespace qxl {

struct EditorOptions {
    std::string language;  // from --lang; empty follows the locale
    bool help = false;     // --help: print the usage and start nothing
};

// The languages --lang takes: "sv", the language of the texts in the code,
// and one for each catalog the build made (po/XX.po), blank-separated.
const char* knownLanguages();

// Parses argv[1..argc-1] into *options.  Returns false with the reason in
// *error (English, for the console) for an unknown argument, a missing
// value or a language without a catalog; *options is then incomplete.
bool parseCommandLine(int argc, const char* const* argv, EditorOptions* options, std::string* error);

// The usage text for --help and after a command-line error.
std::string editorUsage();

}  // namespace qxl
