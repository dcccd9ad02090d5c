// Copying a course onto the next course number.
#include "editor/commands/course_copy.h"

#include <cstdio>

#include "editor/document/course_cursor.h"
#include "editor/views/layout.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "editor/dialogs/yes_no_keys.h"
#include "model/course_list.h"
#include "toolkit/prompts.h"

namespace qxl {

namespace {

// Whether the user lets the copy replace course `target`: asked only when
// that course exists.
bool mayOverwrite(const Session& s, const Project& project, int target)
{
    if (project.course(target) == nullptr) return true;
    char question[64];
    std::snprintf(question, sizeof question, tr(TXT_COPY_OVERWRITE), target);
    bool isESC = false;
    return askYesNo(s.hooks, yesNoKeys(), PROMPT_X, promptY(), question, &isESC) && !isESC;
}

}  // namespace

void copyCourseCommand(Session& s, Project& project)
{
    if (s.course >= MAX_COURSES || s.pBas == nullptr) return;
    const int target = s.course + 1;
    if (!mayOverwrite(s, project, target)) return;
    project.setCourse(target, copyList(s.pBas));
    s.course = target;
    viewCourse(s, project);
}

}  // namespace qxl
