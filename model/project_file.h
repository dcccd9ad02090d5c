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
// The largest file readProjectFile reads.  18 courses of 255 records take
// about 90 KB; anything far beyond that is not a project, and is refused
// before it is read into memory.
constexpr long long MAX_PROJECT_FILE_SIZE = 64LL << 20;

// Why a project file was or was not read.
enum class LoadResult {
    Loaded,        // a complete project; the new project holds it
    CannotOpen,    // no file under the name (or it could not be opened for another reason)
    Unreadable,    // the file exists but this user may not read it
    IsDirectory,   // the name is a directory
    NotRegular,    // a FIFO, device or socket: never read, as it could block or never end
    TooLarge,      // larger than MAX_PROJECT_FILE_SIZE
    WrongVersion,  // empty file, or a first byte other than 0
    Damaged,       // the file ends inside a record or inside a course
};

// Returns the file bytes of `project`: courses 1 to n up to the first
// missing one, each record field by field.  The link of every record but the
// last of its course is written as 1, the last one's as 0; slots a kind does
// not use are written as they stand.
std::string serializeProject(const Project& project);

// The size of serializeProject(project) in bytes, counted without making it.
long long projectFileSize(const Project& project);

// Whether readProjectFile would read back the file serializeProject makes of
// `project`: false when it is larger than MAX_PROJECT_FILE_SIZE, so that a
// save never leaves a file that the editor and qxltool refuse.
bool readableProjectFile(const Project& project);

// Reads a whole project from `in` into *out.  On Loaded *out holds the
// file's courses from course 1 on (what it held before is released); bytes
// after the 18th course are not read.  On any other result *out is empty and
// every record allocated has been released again, so a refused file leaves
// nothing behind.
LoadResult readProject(std::istream& in, Project* out);

// readProject over the bytes of a file held in memory.
LoadResult parseProject(const std::string& bytes, Project* out);

// readProject over the file at `path` (binary).  The file is opened without
// blocking and its type and size are checked before anything is read:
// CannotOpen when nothing is there (errno tells why), Unreadable without read
// permission, IsDirectory, NotRegular or TooLarge as named; *out is then
// empty as well.  A read that a signal interrupts is retried.
LoadResult readProjectFile(const char* path, Project* out);

// The bytes of the file at `path`, read with readProjectFile's checks and
// limit: Loaded with the whole file in *bytes, or the refusal readProjectFile
// would give before it parses (CannotOpen, Unreadable, IsDirectory,
// NotRegular, TooLarge), *bytes then empty.
LoadResult readFileBytes(const char* path, std::string* bytes);

}  // namespace qxl
