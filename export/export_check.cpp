// The checks that refuse a project before export, picked from its problems.
#include "export/export_check.h"

namespace qxl {

namespace {

// Selects by kind rather than list position, since findProblems puts missing courses last although
// they are reported first.
const Problem* firstOf(const std::vector<Problem>& problems, ProblemKind kind)
{
    for (const Problem& p : problems)
        if (p.kind == kind) return &p;
    return nullptr;
}

}  // namespace

ExportCheck firstRefusal(const std::vector<Problem>& problems)
{
    if (firstOf(problems, ProblemKind::MissingCourses) != nullptr) return {ExportRefusal::MissingCourses, 0, 0};
    // Too many records in course 2 and an invalid wall in course 5 give InvalidWall for 5.
    if (const Problem* p = firstOf(problems, ProblemKind::InvalidWall)) return {ExportRefusal::InvalidWall, p->course, p->entry};
    if (const Problem* p = firstOf(problems, ProblemKind::TooManyRecords)) return {ExportRefusal::TooManyRecords, p->course, 0};
    return {ExportRefusal::None, 0, 0};
}

ExportCheck checkExport(const Project& project)
{
    // The list is a temporary; the result holds copied numbers, not pointers into it.
    return firstRefusal(findProblems(project));
}

}  // namespace qxl
