// Choosing a course by number.
#include "editor/commands/course_goto.h"

#include "editor/dialogs/course_size.h"
#include "editor/document/project_courses.h"
#include "editor/dialogs/entry_field.h"
#include "editor/views/layout.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "toolkit/prompts.h"

namespace qxl {

void gotoCourseCommand(Session& s, Project& project)
{
    const int count = lastCourse(project);
    if (count < 1) return;
    outtextxy(TITLE_X, titleY(), tr(TXT_GOTO_TITLE));
    bool isESC = false;
    // The digits go where the translated text puts the underscore.
    EntryField field = entryField(TXT_GOTO_NUMBER, 1, count);
    int chosen = getInt(s.hooks, PROMPT_X, promptY(), field.format, field.ofs, 1, count, tr(TXT_NUMBER_RANGE), &isESC);
    if (isESC) return;
    s.course = chosen;
    showCourse(s, project);
}

}  // namespace qxl
