// Saving and loading the project in memory as a whole.
#include "editor/project_io.h"

#include "editor/course_nav.h"
#include "model/file_replace.h"
#include "model/project_file.h"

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
    if (pLevels[0] != nullptr && enterLevel()) {
        setPXL();
        setWinPos();
        return;
    }
    // Course 1 must be editable at once; what the file held for it without a
    // base record cannot be shown, so it gives way to a new course.
    freeList(pLevels[0]);
    pLevels[0] = newElement();
    pBas = pCur = pLevels[0];
    initLevel();
}
