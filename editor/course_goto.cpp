// Choosing a course by number.
#include "editor/course_goto.h"

#include "editor/course_nav.h"
#include "editor/layout.h"
#include "editor/texts.h"
#include "editor/window_close.h"
#include "model/course_table.h"
#include "toolkit/prompts.h"

int courseCount()
{
    int n = 0;
    for (const element* head : pLevels) n += head != nullptr;
    return n;
}

int lastCourse()
{
    int last = 0;
    for (int k = 0; k < MAX_LEVELS; k++)
        if (pLevels[k] != nullptr) last = k + 1;
    return last;
}

void gotoCourseCommand()
{
    const int count = lastCourse();
    if (count < 1) return;
    outtextxy(TITLE_X, titleY(), TXT_GOTO_TITLE);
    bool isESC = false;
    int chosen = getInt(editorHooks(), PROMPT_X, promptY(), TXT_GOTO_NUMBER, GOTO_NUMBER_OFS, 1, count, TXT_NUMBER_RANGE, &isESC);
    if (isESC) return;
    level = chosen;
    showLevel();
}
