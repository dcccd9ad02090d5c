// Saving and loading the project in memory as a whole.
#include "editor/commands/project_io.h"

#include <utility>

#include "editor/dialogs/course_size.h"
#include "model/course_list.h"
#include "model/file_replace.h"
#include "model/project_file.h"
#include "toolkit/termination_signals.h"

namespace qxl {

bool saveProject(const Project& project, const char* path, std::string* error, bool* tooLarge)
{
    if (tooLarge != nullptr) *tooLarge = false;
    if (!readableProjectFile(project)) {
        if (error != nullptr) *error = "larger than a project file may be";
        if (tooLarge != nullptr) *tooLarge = true;
        return false;
    }
    ReplaceOptions options;
    // A FIFO under the name waits for its reader; a termination signal ends
    // the wait, and the next wait for a key acts on the signal.
    options.cancelled = terminationRequested;
    ReplaceError why;
    if (replaceFile(path, serializeProject(project), options, &why)) return true;
    if (error != nullptr) *error = why.reason;
    return false;
}

void loadProject(Session& s, Project& project, Project&& read)
{
    project = std::move(read);
    s.pBas = s.pTemp = nullptr;
    s.selection.clear();
    s.course = 1;
    // Course 1 must be editable at once; what the file held for it without a
    // base record cannot be shown, so it gives way to a new course.
    if (findID(project.course(1), ID_BASE) == nullptr) project.setCourse(1, nullptr);
    showCourse(s, project);
}

}  // namespace qxl
