// Zoom and position of the course view, new courses, stepping between courses
// and quitting.
#include "editor/course_nav.h"

#include "editor/element_list.h"
#include "editor/layout.h"
#include "editor/texts.h"
#include "editor/unsaved_work.h"
#include "model/course_list.h"
#include "model/records.h"
#include "toolkit/graphics.h"
#include "toolkit/prompts.h"

namespace qxl {

namespace {

constexpr int MAX_ZOOM = 4;

// Zoom k fits when the course plus a margin of 4k units each side fits the
// screen width and the upper half of the screen.
bool widthFits(const Session& s, int k)
{
    return MaxX / k - 4 * k >= s.courseWidth;
}

bool heightFits(const Session& s, int k)
{
    return MaxY / (2 * k) - 4 * k >= s.courseHeight;
}

// The first course, or one reached by "Nästa bana" for the first time.
void createCourse(Session& s, Project& project)
{
    element* e = newElement();
    project.setCourse(s.course, e);
    s.pBas = s.pCur = e;
    initLevel(s);
}

}  // namespace

bool enterCourse(Session& s, const Project& project)
{
    s.pBas = project.course(s.course);
    s.pCur = lastElement(s.pBas);
    const element* base = findID(s.pBas, ID_BASE);
    if (base == nullptr) return false;
    s.courseWidth = baseWidth(*base);
    s.courseHeight = baseHeight(*base);
    return true;
}

bool viewCourse(Session& s, const Project& project)
{
    if (!enterCourse(s, project)) return false;
    setPXL(s);
    setWinPos(s);
    return true;
}

void showCourse(Session& s, Project& project)
{
    if (project.course(s.course) == nullptr)
        createCourse(s, project);
    else if (!viewCourse(s, project))
        initLevel(s);
}

PromptBounds courseBounds(const Session& s)
{
    return {s.courseWidth, s.courseHeight};
}

void setPXL(Session& s)
{
    // Width decides how far the zoom may go, then height can only lower it,
    // one threshold at a time, as the view has always chosen it.
    s.zoom = 1;
    for (int k = 2; k <= MAX_ZOOM; k++)
        if (widthFits(s, k)) s.zoom = k;
    for (int k = 2; k <= MAX_ZOOM; k++)
        if (s.zoom > k - 1 && !heightFits(s, k)) s.zoom = k - 1;
    s.nextWallX = s.courseWidth / 2;
    s.nextWallY = s.courseHeight / 2;
}

void setWinPos(Session& s)
{
    s.originX = (MaxX - s.zoom * s.courseWidth) / 2;
    s.originY = (MaxY / 2 + s.zoom * s.courseHeight) / 2;
}

void initLevel(Session& s)
{
    drawBasic(s, nullptr);
    s.pBas->id = ID_BASE;
    outtextxy(TITLE_X, titleY(), TXT_ASK_SIZE);
    s.courseWidth = getInt(s.hooks, PROMPT_X, promptY(), TXT_SIZE_X, 3, MIN_COURSE_WIDTH, MaxX - 4, TXT_NUMBER_RANGE);
    s.courseHeight =
        getInt(s.hooks, PROMPT_X, secondY(), TXT_SIZE_Y, 3, MIN_COURSE_HEIGHT, MaxY / 2 - 4, TXT_NUMBER_RANGE);
    baseExtraWidth(*s.pBas) = static_cast<std::int16_t>(s.courseWidth - MIN_COURSE_WIDTH);
    baseExtraHeight(*s.pBas) = static_cast<std::int16_t>(s.courseHeight - MIN_COURSE_HEIGHT);
    setPXL(s);
    setWinPos(s);
    freeList(s.pBas->pNext);
    s.pBas->pNext = nullptr;
    s.pCur = s.pBas;
}

void previousCourse(Session& s, Project& project)
{
    if (s.course <= 1) return;
    s.course--;
    showCourse(s, project);
}

void nextCourse(Session& s, Project& project)
{
    if (s.course >= MAX_COURSES) return;
    s.course++;
    showCourse(s, project);
}

void quitCommand(Session& s, Project& project)
{
    s.isExit = getJN(s.hooks, PROMPT_X, promptY(), hasUnsavedChanges(project) ? TXT_QUIT_UNSAVED : TXT_QUIT);
    if (s.isExit) {
        project.clear();
        s.pBas = s.pCur = s.pTemp = nullptr;
    }
}

void startFirstCourse(Session& s, Project& project)
{
    s.course = 1;
    createCourse(s, project);
}

}  // namespace qxl
