// Reading the editor's few options.  The console messages are English, as
// the command-line tool's are: they come before any language is chosen.
#include "editor/command_line.h"

#include <cstring>
#include <sstream>

// The build passes the languages of po/*.po; a build without catalogs
// knows only the originals.
#ifndef QXL_CATALOG_LANGUAGES
#define QXL_CATALOG_LANGUAGES ""
#endif

namespace qxl {

namespace {

bool isKnownLanguage(const std::string& language)
{
    std::istringstream words(knownLanguages());
    std::string word;
    while (words >> word)
        if (word == language) return true;
    return false;
}

bool setLanguage(const std::string& language, EditorOptions* options, std::string* error)
{
    if (!isKnownLanguage(language)) {
        *error = "unknown language '" + language + "' for --lang (known: " + knownLanguages() + ")";
        return false;
    }
    options->language = language;
    return true;
}

}  // namespace

const char* knownLanguages()
{
    return "sv " QXL_CATALOG_LANGUAGES;
}

bool parseCommandLine(int argc, const char* const* argv, EditorOptions* options, std::string* error)
{
    for (int i = 1; i < argc; i++) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            options->help = true;
        } else if (std::strcmp(arg, "--lang") == 0) {
            if (i + 1 >= argc) {
                *error = "--lang needs a language";
                return false;
            }
            if (!setLanguage(argv[++i], options, error)) return false;
        } else if (std::strncmp(arg, "--lang=", 7) == 0) {
            if (!setLanguage(arg + 7, options, error)) return false;
        } else {
            *error = std::string("unknown argument '") + arg + "'";
            return false;
        }
    }
    return true;
}

std::string editorUsage()
{
    return std::string("usage: qxledit [--lang LANG]\n"
                       "  --lang LANG  screen texts in LANG, whatever the locale says: ") +
           knownLanguages() + "\n  --help       print this and exit\n";
}

}  // namespace qxl
