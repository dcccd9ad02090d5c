// The list of project files that "Ladda projekt" offers under its name
// field, picked with Up and Down.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "toolkit/private_files.h"
#include "toolkit/prompts.h"

namespace qxl {

// The names (without ".QXL") of the project files in `directory` that the
// name field can hold: 1 to 8 upper-case letters and digits beginning with a
// letter, then ".QXL"; only regular files, sorted.  Empty when the directory
// cannot be read.
std::vector<std::string> projectNamesIn(const std::string& directory);

// The files of `directory` the export wrote or could have: regular files
// whose names end in .8xv or .Z80 (any case), sorted.  Empty when the
// directory cannot be read.
std::vector<std::string> calculatorFilesIn(const std::string& directory);

// Choices for getFilename over `names`: the list is drawn below the name
// field in the prompt area, the picked name in light blue, as many lines as
// fit (scrolled to keep the picked one in view); a click on a line picks
// it, a click on the picked one takes it.
NameChoices projectFileChoices(std::vector<std::string> names);

// One line of the list "Ladda projekt" offers: a recent project (recent_projects.h)
// or a file of the current directory.
struct ProjectChoice {
    std::string label;      // what the line shows
    std::string fieldName;  // what the name field shows when it is picked, or empty
    std::string path;       // what is opened
    bool gone = false;      // a recent project that cannot be opened: no longer there, or no file
};

// What stands under a project's path, following links (a link to a project
// is the user's own way to reach it): Regular, Missing, Directory or Other.
// Only looks, never opens: a FIFO there makes nothing wait.
EntryKind projectPathKind(const std::string& path);

// The load dialog's lines: the recent projects first, newest at the top,
// each by its whole path (its end, where the line is too short) and, when
// `kindOf` finds no regular file there, marked with what is there instead
// (TXT_RECENT_GONE, TXT_RECENT_DIRECTORY, TXT_RECENT_NOT_REGULAR) and
// refused; then the names of the
// current directory's files (projectNamesIn) that are not listed as recent
// already, `cwd` being the current directory's whole path.  Translates its
// texts, so it must run after the language is chosen.
std::vector<ProjectChoice> loadChoices(const std::vector<std::string>& recent,
                                       const std::vector<std::string>& directoryNames, const std::string& cwd,
                                       const std::function<EntryKind(const std::string&)>& kindOf);

// Appends the calculator files `files` of the current directory (whole
// path `cwd`) to the load dialog's lines, after its project files, those
// listed as recent already left out.  The name field shows nothing for them,
// since it only holds project names.
void appendCalculatorFiles(std::vector<ProjectChoice>* list, const std::vector<std::string>& files,
                           const std::string& cwd);

// Choices for getFilename over `list`: drawn as projectFileChoices draws,
// the field showing each line's fieldName, gone lines refused, a click on a
// line picking it.  *chosen receives the line taken.
NameChoices projectFileChoices(const std::vector<ProjectChoice>& list, int* chosen);

// Erases what projectFileChoices drew, whatever it showed last.
void eraseProjectFileList();

}  // namespace qxl
