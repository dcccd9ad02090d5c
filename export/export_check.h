// The checks that refuse a project before any export file is touched: all 18
// courses must exist, no wall may have exactly one end on the slope, and no
// course may hold more records than its one count byte can count.
#pragma once

#include "model/project.h"

namespace qxl {

// What refuses a project, in the order the checks run.
enum class ExportRefusal { None, MissingCourses, InvalidWall, TooManyRecords };

struct ExportCheck {
    ExportRefusal refusal;
    int course;  // the first course (1..18) concerned; 0 for None and MissingCourses
    int record;  // InvalidWall: the wall's position in its course's list, from 1; else 0
};

// Checks `project`: first that all 18 courses exist (course 18 does), then
// every course with a slope for its first invalid wall, then every course's
// record count against MAX_COURSE_RECORDS.  Returns the first refusal found,
// or ExportRefusal::None.  Reads only.
ExportCheck checkExport(const Project& project);

}  // namespace qxl
