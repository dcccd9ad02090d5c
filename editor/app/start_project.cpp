// Opening the command line's project.
#include "editor/app/start_project.h"

#include <utility>

#include "editor/document/file_place.h"
#include "editor/views/layout.h"
#include "editor/dialogs/load_failure.h"
#include "editor/commands/opened_file.h"
#include "editor/commands/project_io.h"
#include "editor/document/recent_projects.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "model/file_replace.h"
#include "model/path_parts.h"
#include "model/project_file.h"
#include "toolkit/graphics.h"
#include "toolkit/prompts.h"

namespace qxl {

bool openProjectAtStart(Session& s, Edit& edit, const std::string& path)
{
    Project read;
    const OpenedFile opened = readOpenedFile(path, &read);
    if (opened.result != LoadResult::Loaded) {
        // In the colour of the load command's messages; the start goes on in
        // its own.
        int startColor = getcolor();
        setcolor(LIGHTGREEN);
        reportOpenFailure(s.hooks, opened, path);
        setcolor(startColor);
        return false;
    }
    // Kept whole before the editor moves to the file's directory.
    const std::string whole = absolutePath(path);
    workWhereFileIs(path);
    takeOpenedFile(s, edit, path, std::move(read), opened);
    if (!whole.empty()) noteRecentProject(whole);
    return true;
}

}  // namespace qxl
