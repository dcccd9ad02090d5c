// Asking a course's size, and making a new course with it.
#include "editor/dialogs/course_size.h"

#include <functional>

#include "editor/views/element_list.h"
#include "editor/dialogs/entry_field.h"
#include "editor/views/layout.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "model/course_list.h"
#include "model/records.h"
#include "toolkit/graphics.h"
#include "toolkit/prompts.h"

namespace qxl {

static_assert(MAX_COURSE_WIDTH == MaxX - 4 && MAX_COURSE_HEIGHT == MaxY / 2 - 4,
              "the largest course is the screen less its frame, the course view being the upper half");

namespace {

// The first course, or one reached by "Nästa bana" for the first time.
void createCourse(Session& s, Project& project)
{
    element* e = newElement();
    project.setCourse(s.course, e);
    s.pBas = e;
    askCourseSize(s, project);
}

}  // namespace

void showCourse(Session& s, Project& project)
{
    if (project.course(s.course) == nullptr)
        createCourse(s, project);
    else if (!viewCourse(s, project))
        askCourseSize(s, project);
}

namespace {

// One side of the size: its number field at (PROMPT_X, y), lo..hi, asked
// with `hooks`.  A key hooks.leave takes ends the field (*left is then set,
// by the caller's hook, and false is returned).  With `leave`, an Esc for
// which leave() is true ends it too; any other Esc is passed over, as
// without it.
bool askSize(const EventHooks& hooks, const bool* left, int y, Msgid format, int lo, int hi,
             const std::function<bool()>& leave, int* value)
{
    EntryField field = entryField(format, lo, hi);
    for (;;) {
        bool isESC = false;
        *value = getInt(hooks, PROMPT_X, y, field.format, field.ofs, lo, hi, tr(TXT_NUMBER_RANGE),
                        leave ? &isESC : nullptr);
        if (*left) return false;
        if (!isESC) return true;
        if (leave()) return false;
    }
}

}  // namespace

bool askCourseSize(Session& s, Project& project, const EventHooks& hooks, const std::function<bool()>& leave)
{
    element* base = project.course(s.course);
    bool left = false;
    EventHooks fields = hooks;
    fields.leave = [&](const InputEvent& ev) { return left = hooks.leave && hooks.leave(ev); };
    drawEditorScreen(courseView(s), nullptr);
    base->id = ID_BASE;
    outtextxy(TITLE_X, titleY(), tr(TXT_ASK_SIZE));
    int width = 0, height = 0;
    if (!askSize(fields, &left, promptY(), TXT_SIZE_X, MIN_COURSE_WIDTH, MAX_COURSE_WIDTH, leave, &width)) return false;
    if (!askSize(fields, &left, secondY(), TXT_SIZE_Y, MIN_COURSE_HEIGHT, MAX_COURSE_HEIGHT, leave, &height))
        return false;
    s.courseWidth = width;
    s.courseHeight = height;
    baseExtraWidth(*base) = static_cast<std::int16_t>(s.courseWidth - MIN_COURSE_WIDTH);
    baseExtraHeight(*base) = static_cast<std::int16_t>(s.courseHeight - MIN_COURSE_HEIGHT);
    setPXL(s);
    setWinPos(s);
    freeList(base->pNext);
    base->pNext = nullptr;
    s.pBas = base;
    return true;
}

void askCourseSize(Session& s, Project& project)
{
    askCourseSize(s, project, s.hooks);
}

void startFirstCourse(Session& s, Project& project)
{
    s.course = 1;
    createCourse(s, project);
}

bool startFirstCourseUnless(Session& s, Project& project, const std::function<bool()>& leave)
{
    s.course = 1;
    element* e = newElement();
    project.setCourse(s.course, e);
    s.pBas = e;
    return askCourseSize(s, project, s.hooks, leave);
}

}  // namespace qxl
