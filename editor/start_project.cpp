// Opening the command line's project.
#include "editor/start_project.h"

#include <cstdio>
#include <unistd.h>
#include <utility>

#include "editor/layout.h"
#include "editor/project_io.h"
#include "editor/recent_projects.h"
#include "editor/texts.h"
#include "editor/translation.h"
#include "model/file_replace.h"
#include "model/project_file.h"
#include "toolkit/graphics.h"
#include "toolkit/prompts.h"

namespace qxl {

namespace {

std::string lastPart(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string directoryPart(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return "";
    return slash == 0 ? "/" : path.substr(0, slash);
}

void reportUnopened(Session& s, const std::string& path)
{
    char message[300];
    const char* format = fileExists(path) ? tr(TXT_START_CANNOT_READ) : tr(TXT_START_NO_FILE);
    // The last part only: a long path would run off the prompt area.
    std::snprintf(message, sizeof message, format, lastPart(path).substr(0, 64).c_str());
    getWaitKey(s.hooks, MESSAGE_X, secondY(), message);
}

}  // namespace

bool openProjectAtStart(Session& s, Edit& edit, const std::string& path)
{
    Project read;
    LoadResult result = readProjectFile(path.c_str(), &read);
    if (result != LoadResult::Loaded) {
        // In the colour of the load command's messages; the start goes on in
        // its own.
        int startColor = getcolor();
        setcolor(LIGHTGREEN);
        switch (result) {
        case LoadResult::CannotOpen: reportUnopened(s, path); break;
        case LoadResult::WrongVersion: getWaitKey(s.hooks, MESSAGE_X, secondY(), tr(TXT_BAD_VERSION)); break;
        default: getWaitKey(s.hooks, MESSAGE_X, secondY(), tr(TXT_DAMAGED_FILE)); break;
        }
        setcolor(startColor);
        return false;
    }
    // Kept whole before the editor moves to the file's directory.
    const std::string whole = absolutePath(path);
    std::string dir = directoryPart(path);
    if (!dir.empty() && ::chdir(dir.c_str()) != 0)
        std::fprintf(stderr, "qxledit: cannot work in %s; saving in the current directory\n", dir.c_str());
    // The file's own state is the saved one, even when course 1 must be
    // started again because the file has none to show.
    std::string saved = serializeProject(read);
    loadProject(s, edit.project(), std::move(read));
    edit.loadedAs(lastPart(path), std::move(saved));
    if (!whole.empty()) rememberRecentProject(recentProjectsFile(), whole);
    return true;
}

}  // namespace qxl
