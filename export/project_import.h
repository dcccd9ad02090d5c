// Opening what the calculator holds: QXLEVEL.8xv, ZQXLEVEL.Z80 or a received
// AppVar read back into an editable project.  The import is the export read
// backwards, and it checks itself by exporting what it read: a file this
// program wrote comes back as a project whose export gives the same bytes,
// and every record that cannot be reproduced is listed, never dropped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/project.h"

namespace qxl {

// What a file holds, told by its first bytes (never by its name).
enum class ImportKind {
    Unknown,      // neither of the two below
    AppVarFile,   // a TI variable file, "**TI" first (QXLEVEL.8xv); its reader checks the rest
    ExportSource  // the export's assembler source, ".nolist" first (ZQXLEVEL.Z80)
};

// The kind of `bytes`.  Never fails.
ImportKind importKindOf(const std::string& bytes);

// Why a file was refused.  Nothing is read from a refused file.
enum class ImportFault {
    NotCalculatorFile,  // neither a variable file nor the export's source
    Truncated,          // the file ends before the field at `position`
    Signature,          // the variable file's signature is wrong
    Length,             // a length field disagrees with the file (`found`, `expected`)
    VariableType,       // the variable is not an AppVar (type `found`, not 15h)
    Checksum,           // the sum at `position` is `found`, the bytes sum to `expected`
    NotCourses,         // an AppVar that does not begin "QXL" and the format word 1
    TooManyCourses,     // data after course 18
    CountMismatch,      // course `course`'s count byte (`found` records) does not end where the next begins
    RecordType,         // record `record` of course `course` has type `found`, which the export never writes
    RecordOrder,        // record `record` of course `course` (type `found`) stands where the export writes type `expected`
    SourceLine          // line `position` of the source is not what the export writes there (`expectedText`)
};

// A refusal with what it is about.  `position` is a byte offset in the file
// (for a received AppVar, in its data from the length word) or a line number
// from 1 in a source.  Fields a fault does not use are 0 or empty.
struct ImportRefusal {
    ImportFault fault = ImportFault::NotCalculatorFile;
    ImportKind kind = ImportKind::Unknown;
    long long position = 0;
    int course = 0;
    int record = 0;
    long long found = 0;
    long long expected = 0;
    std::string expectedText;  // SourceLine: the line the export writes there, tabs as "\t"
};

// One English sentence for a refusal, naming the offset or the line.
std::string describeRefusal(const ImportRefusal& refusal);

// What the user should check in a project that was read.
enum class ImportNoteKind {
    OtherName,        // the AppVar is called `name`, not QXLEVEL (read all the same)
    ApproximatedWall, // no integer end points reproduce the wall record; the nearest were taken
    SlopeWallKept,    // a wall around the slope is not the one the slope implies; kept as a wall
    RecordDiffers     // the export of what was read does not give this record back
};

// A note about one record.  `course` 1..18 and `record` from 1 within the
// course (both 0 for OtherName); `element` is the position in the course's
// list (1 = the base record) of the element the record became, 0 when none;
// `position` is the record's offset or line as in ImportRefusal.
struct ImportNote {
    ImportNoteKind kind = ImportNoteKind::RecordDiffers;
    int course = 0;
    int record = 0;
    int element = 0;
    long long position = 0;
    std::string name;
};

// One English sentence for a note, with its course, record and element.
std::string describeNote(const ImportNote& note, ImportKind kind);

// How much searching the wall end points took.
struct WallSearchStats {
    int walls = 0;          // wall records read
    int beyondIdeal = 0;    // of them, those the ideal points did not reproduce
    int farthest = 0;       // the largest distance (in units, per axis) of a chosen end from its ideal point
    int approximated = 0;   // of them, those no candidate reproduced
};

// A project read from a file.
struct ImportResult {
    ImportKind kind = ImportKind::Unknown;
    Project project;                 // all 18 courses
    std::vector<ImportNote> notes;   // in file order
    WallSearchStats walls;
    // True when exporting `project` gives the same AppVar data as the file
    // held (the variable's name and the file's comment aside).
    bool exact = false;
    // Number of notes that are about records (all but OtherName).
    int approximatedRecords() const;
};

// Reads `bytes`, a whole .8xv or .Z80 file (told apart by importKindOf).
// Returns true with the project in *result; returns false with *result
// untouched and the reason in *refusal.  Never throws on bad input.
bool importProject(const std::string& bytes, ImportResult* result, ImportRefusal* refusal);

// Reads the data of an AppVar as the calculator keeps it (its two-byte length
// word, then "QXL" and the courses), as a link cable receives it; `name` is
// the variable's name (a note when it is not QXLEVEL).  Offsets count from
// the length word.  Same results as importProject.
bool importAppVarData(const std::vector<std::uint8_t>& data, const std::string& name, ImportResult* result,
                      ImportRefusal* refusal);

}  // namespace qxl
