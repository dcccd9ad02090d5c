// The command line through CLI11, which reports through exceptions; they end
// here.
#include "editor/app/command_line.h"

#include <CLI/CLI.hpp>
#include <sstream>
#include <vector>

// The build passes the languages of po/*.po; a build without catalogs
// knows only the originals.
#ifndef QXL_CATALOG_LANGUAGES
#define QXL_CATALOG_LANGUAGES ""
#endif

namespace qxl {

namespace {

constexpr int EXIT_USAGE = 2;

std::vector<std::string> languageList()
{
    std::vector<std::string> list;
    std::istringstream words(knownLanguages());
    for (std::string w; words >> w;) list.push_back(w);
    return list;
}

}  // namespace

const char* knownLanguages()
{
    return "sv " QXL_CATALOG_LANGUAGES;
}

EditorCommandLine parseEditorCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err)
{
    EditorCommandLine result;
    CLI::App app{"Build minigolf courses for the TI-83 Plus calculator in a window (screen texts in Swedish "
                 "or English).",
                 "qxledit"};
    app.set_version_flag("--version", std::string("qxledit ") + QXL_VERSION);
    // Options start with '-' on every system: CLI11 on Windows would also
    // take "/name" for an option, and so a path from the root.
    app.allow_windows_style_options(false);
    app.add_option("project", result.projectPath, "A project file (NAME.QXL) to open at start");
    app.add_option("--lang", result.language,
                   std::string("The screen texts' language, whatever the locale says: ") + knownLanguages())
        ->check(CLI::IsMember(languageList()));
    app.footer("Projects and ZQXLEVEL.Z80 are written in the project's directory, or in the current one. "
               "Unsaved work is kept in $XDG_STATE_HOME/qxledit (default ~/.local/state/qxledit) and offered "
               "again after a crash.  See qxledit(6).");
    try {
        // CLI11 takes the arguments as they come and keeps argv[0] apart.
        std::vector<std::string> args;
        for (int i = argc - 1; i >= 1; i--) args.emplace_back(argv[i]);
        app.parse(args);
    } catch (const CLI::ParseError& e) {
        int code = app.exit(e, out, err);
        result.exitNow = true;
        result.exitStatus = code == 0 ? 0 : EXIT_USAGE;
    }
    return result;
}

}  // namespace qxl
