// Reading the export source (ZQXLEVEL.Z80) back into the records of its 18
// courses.  The source must be what the export writes: its own program,
// offset table, labels and count lines, and each record as the lines the
// export writes for it (numbers as plain decimals, the energies with "h",
// the settings' flags as eight binary digits).  CR LF and LF line ends are
// both read, and the comment lines in ISO 8859-1 or in UTF-8, since a file
// passed around may have been converted; a line end after the last ".end"
// is passed over.
#pragma once

#include <string>
#include <vector>

#include "export/data_records.h"
#include "export/project_import.h"

namespace qxl {

// Reads a whole export source into *courses (18 courses, replacing what it
// held).  Returns false with the line where the text stops being the
// export's in *refusal: SourceLine with the line expected there,
// RecordType for a record whose type byte the export never writes,
// TooManyCourses for a course after the 18th.
bool readExportSource(const std::string& text, std::vector<CourseData>* courses, ImportRefusal* refusal);

// Reads the records text of one course as writeCourseRecords appends it
// (lines numbered from 1) into *records.  Same refusals.
bool readCourseRecordsText(const std::string& text, CourseData* records, ImportRefusal* refusal);

}  // namespace qxl
