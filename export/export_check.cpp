// The checks that refuse a project before export.
#include "export/export_check.h"

#include "export/course_records.h"
#include "model/course_list.h"
#include "model/wall_kind.h"

namespace qxl {

namespace {

// A wall with exactly one end on the slope has no height at the other end,
// and the game cannot place it.  Returns the list position (from 1) of the
// course's first such wall, so the user can find it, or 0 when there is none.
int firstInvalidWall(const element* course)
{
    // Without a slope every lookup gives -1.
    const CourseSlope slope = findSlope(course);
    if (slope.record == nullptr) return 0;
    int position = 1;
    for (const element* e = course; e != nullptr; e = e->pNext, position++) {
        if (e->id == ID_WALL && classifyWall(e, slope) == WallKind::Invalid) return position;
    }
    return 0;
}

}  // namespace

ExportCheck checkExport(const Project& project)
{
    // Courses fill the table from course 1 without gaps, so course 18 tells.
    if (project.course(MAX_COURSES) == nullptr) return {ExportRefusal::MissingCourses, 0, 0};
    for (int n = 1; n <= MAX_COURSES; n++)
        if (int wall = firstInvalidWall(project.course(n))) return {ExportRefusal::InvalidWall, n, wall};
    for (int n = 1; n <= MAX_COURSES; n++)
        if (courseRecordCount(project.course(n)) > MAX_COURSE_RECORDS) return {ExportRefusal::TooManyRecords, n, 0};
    return {ExportRefusal::None, 0, 0};
}

}  // namespace qxl
