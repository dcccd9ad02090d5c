// The project file NAME.QXL: a version byte 0, then every course's records in
// list order, 20 bytes each (id, coords[0..6] as 16-bit little-endian two's
// complement, then a 4-byte link that is 0 on the last record of a course).
// These functions only translate between bytes and projects; they touch no
// editor state, so the editor and the command-line tool share them.
#pragma once

#include <iosfwd>
#include <string>

#include "model/project.h"

namespace qxl {

constexpr unsigned char PROJECT_VERSION = 0;
constexpr int PROJECT_RECORD_SIZE = 20;

// Why a project file was or was not read.
enum class LoadResult {
    Loaded,        // a complete project; the new project holds it
    CannotOpen,    // the file could not be opened for reading
    WrongVersion,  // empty file, or a first byte other than 0
    Damaged,       // the file ends inside a record or inside a course
};

// Returns the file bytes of `project`: courses 1 to n up to the first
// missing one, each record field by field.  The link of every record but the
// last of its course is written as 1, the last one's as 0; slots a kind does
// not use are written as they stand.
std::string serializeProject(const Project& project);

// Reads a whole project from `in` into *out.  On Loaded *out holds the
// file's courses from course 1 on (what it held before is released); bytes
// after the 18th course are not read.  On any other result *out is empty and
// every record allocated has been released again, so a refused file leaves
// nothing behind.
LoadResult readProject(std::istream& in, Project* out);

// readProject over the bytes of a file held in memory.
LoadResult parseProject(const std::string& bytes, Project* out);

// readProject over the file at `path` (binary).  CannotOpen when it cannot be
// opened; *out is then empty as well.
LoadResult readProjectFile(const char* path, Project* out);

}  // namespace qxl
