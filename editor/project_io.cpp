// Saving and loading the project in memory as a whole.
#include "editor/project_io.h"

#include "editor/course_nav.h"
#include "model/file_replace.h"
#include "model/project_file.h"

namespace qxl {

bool saveProject(const char* path, std::string* error)
{
    return replaceFile(path, serializeProject(pLevels), error);
}

void loadProject(element* levels[MAX_LEVELS])
{
    freeAllLevels();
    for (int k = 0; k < MAX_LEVELS; k++) {
        pLevels[k] = levels[k];
        levels[k] = nullptr;
    }
    level = 1;
    // Course 1 must be editable at once; what the file held for it without a
    // base record cannot be shown, so it gives way to a new course.
    if (findID(pLevels[0], ID_BASE) == nullptr) {
        freeList(pLevels[0]);
        pLevels[0] = nullptr;
    }
    showLevel();
}

}  // namespace qxl
