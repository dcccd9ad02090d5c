// Reading QXLEVEL.8xv back: the variable file's frame (signature, lengths,
// type, name, checksum) around the AppVar, and the AppVar's data (the header
// "QXL", the format word, the 18 course offsets, each course's count byte
// and 12-byte records) into the records of its courses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "export/data_records.h"
#include "export/project_import.h"

namespace qxl {

// The one variable a file holds.
struct AppVarContents {
    std::string name;                 // up to 8 characters, its padding removed
    std::vector<std::uint8_t> data;   // the variable's data, its length word first
    long long dataOffset = 0;         // where that length word stands in the file
};

// Reads the variable file `file`.  Returns false with the fault and the
// offset of the field in *refusal: Signature, Truncated, Length (a length
// that disagrees with the file or with another length), VariableType (not an
// AppVar), Checksum.  The name is not checked here.
bool readAppVarFile(const std::string& file, AppVarContents* out, ImportRefusal* refusal);

// Reads the courses of an AppVar's data (its length word first) into
// *courses (18, replacing what it held); record positions and refusals give
// offsets counted from the length word plus `base`.  Refuses Truncated,
// Length (the length word), NotCourses (not "QXL" and the word 1),
// CountMismatch, RecordType and TooManyCourses.
bool readAppVarCourses(const std::vector<std::uint8_t>& data, long long base, std::vector<CourseData>* courses,
                       ImportRefusal* refusal);

}  // namespace qxl
