// The names of the files the editor reads and writes: the rule a project's
// name keeps (NAME.QXL) and the export's one fixed name.
#pragma once

#include <string>

namespace qxl {

// A project is NAME.QXL: a letter, then up to seven letters or digits, all
// upper case, as the editor's name field makes it.
constexpr int PROJECT_NAME_LENGTH = 8;
constexpr const char* PROJECT_EXTENSION = ".QXL";
// The export is always written under this name, in the current directory:
// the calculator program and the game expect it.
constexpr const char* EXPORT_FILE = "ZQXLEVEL.Z80";

// Whether `file` (a last path part) is a project name the name field could
// give.  Pure.
bool isProjectName(const std::string& file);

// Whether `file` ends in ".8xv" or ".z80", in any case: the names of the
// files the export writes (QXLEVEL.8xv, ZQXLEVEL.Z80), which the editor
// opens besides project files.  Pure.
bool isCalculatorFileName(const std::string& file);

// Room for a project name the name field writes: the name, its ".QXL" and
// the terminating zero, with the field's own room to spare.
struct ProjectFileName {
    char text[PROJECT_NAME_LENGTH + 17] = {};
};

}  // namespace qxl
