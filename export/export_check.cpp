// The checks that refuse a project before export.
#include "export/export_check.h"

#include "export/course_records.h"
#include "model/course_list.h"
#include "model/wall_kind.h"

namespace qxl {

namespace {

// A wall with exactly one end on the slope has no height at the other end,
// and the game cannot place it.
bool hasInvalidWall(const element* course)
{
    // Without a slope every lookup gives -1.
    const CourseSlope slope = findSlope(course);
    if (slope.record == nullptr) return false;
    for (const element* e = course; e != nullptr; e = e->pNext) {
        if (e->id == ID_WALL && classifyWall(e, slope) == WallKind::Invalid) return true;
    }
    return false;
}

}  // namespace

ExportCheck checkExport(const Project& project)
{
    // Courses fill the table from course 1 without gaps, so course 18 tells.
    if (project.course(MAX_COURSES) == nullptr) return {ExportRefusal::MissingCourses, 0};
    for (int n = 1; n <= MAX_COURSES; n++)
        if (hasInvalidWall(project.course(n))) return {ExportRefusal::InvalidWall, n};
    for (int n = 1; n <= MAX_COURSES; n++)
        if (courseRecordCount(project.course(n)) > MAX_COURSE_RECORDS) return {ExportRefusal::TooManyRecords, n};
    return {ExportRefusal::None, 0};
}

}  // namespace qxl
