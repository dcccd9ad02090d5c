// Snapshots through the project file format, which already writes and reads
// every record value exactly.
#include "editor/document/project_snapshot.h"

#include <utility>

#include "editor/document/course_cursor.h"
#include "editor/document/session.h"
#include "model/project_file.h"

namespace qxl {

ProjectSnapshot takeProjectSnapshot(const Project& project)
{
    return serializeProject(project);
}

bool restoreProjectSnapshot(Session& s, Project& project, const ProjectSnapshot& snapshot, int course)
{
    Project restored;
    if (parseProject(snapshot, &restored) != LoadResult::Loaded) return false;
    if (restored.course(course) == nullptr) return false;
    project = std::move(restored);
    s.course = course;
    s.pTemp = nullptr;
    s.selection.clear();
    // A snapshot's current course was shown before, so it has its base
    // record; without one only the list pointers are set.
    viewCourse(s, project);
    return true;
}

}  // namespace qxl
