// Choosing a course by number.
#include "editor/course_goto.h"

#include "editor/course_nav.h"
#include "editor/layout.h"
#include "editor/texts.h"
#include "toolkit/prompts.h"

namespace qxl {

// Counts the filled numbers, not the highest: courses 1 and 3 alone give 2, where lastCourse gives
// 3.
int existingCourses(const Project& project)
{
    int n = 0;
    for (int k = 1; k <= MAX_COURSES; k++) n += project.course(k) != nullptr;
    return n;
}

int lastCourse(const Project& project)
{
    int last = 0;
    for (int k = 1; k <= MAX_COURSES; k++)
        if (project.course(k) != nullptr) last = k;
    return last;
}

void gotoCourseCommand(Session& s, Project& project)
{
    const int count = lastCourse(project);
    // Without a course the range 1 to count would be empty, so nothing is asked.
    if (count < 1) return;
    outtextxy(TITLE_X, titleY(), TXT_GOTO_TITLE);
    bool isESC = false;
    int chosen = getInt(s.hooks, PROMPT_X, promptY(), TXT_GOTO_NUMBER, GOTO_NUMBER_OFS, 1, count, TXT_NUMBER_RANGE, &isESC);
    if (isESC) return;
    s.course = chosen;
    // A number in a gap also lies within 1 to count; showCourse then creates that course and asks
    // its size.
    showCourse(s, project);
}

}  // namespace qxl
