// Snapshots through the project file format, which already writes and reads
// every record value exactly.
#include "editor/project_snapshot.h"

#include "editor/course_nav.h"
#include "model/course_table.h"
#include "model/project_file.h"

ProjectSnapshot takeProjectSnapshot()
{
    return serializeProject(pLevels);
}

bool restoreProjectSnapshot(const ProjectSnapshot& snapshot, int course)
{
    element* table[MAX_LEVELS];
    if (parseProject(snapshot, table) != LoadResult::Loaded) return false;
    if (course < 1 || course > MAX_LEVELS || table[course - 1] == nullptr) {
        for (element*& head : table) freeList(head);
        return false;
    }
    freeAllLevels();
    for (int k = 0; k < MAX_LEVELS; k++) pLevels[k] = table[k];
    level = course;
    // A snapshot's current course was shown before, so it has its base
    // record; without one only the list pointers are set.
    viewLevel();
    return true;
}
