// The window title's text.
#include "editor/window_title.h"

#include "editor/texts.h"

namespace qxl {

std::string windowTitle(const std::string& projectName, bool unsaved)
{
    // The mark goes in front of the name, so the same project's two titles differ only at the
    // start.
    std::string title = unsaved ? TXT_TITLE_UNSAVED_MARK : "";
    title += projectName.empty() ? TXT_TITLE_UNNAMED : projectName;
    return title + TXT_TITLE_SUFFIX;
}

}  // namespace qxl
