// The checks that refuse a project before any export file is touched: all 18
// courses must exist, no wall may have exactly one end on the slope, and no
// course may hold more records than its one count byte can count.  They are
// read from the project's one list of problems (project_problems.h).
#pragma once

#include <vector>

#include "export/project_problems.h"
#include "model/project.h"

namespace qxl {

// What refuses a project, in the order the checks run.
enum class ExportRefusal { None, MissingCourses, InvalidWall, TooManyRecords };

struct ExportCheck {
    ExportRefusal refusal;
    int course;  // the first course (1..18) concerned; 0 for None and MissingCourses
    int record;  // InvalidWall: the wall's position in its course's list, from 1; else 0
};

// The refusal the export shows for `problems` (findProblems): missing
// courses first, then the first invalid wall in course order, then the
// first course with too many records; ExportRefusal::None when there is none
// of these.
ExportCheck firstRefusal(const std::vector<Problem>& problems);

// firstRefusal(findProblems(project)).  Reads only.
ExportCheck checkExport(const Project& project);

}  // namespace qxl
