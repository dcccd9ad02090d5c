// Zoom and position of the course view, new courses, stepping between courses
// and quitting.
#include "editor/course_nav.h"

#include "editor/editor_globals.h"
#include "editor/element_list.h"
#include "editor/layout.h"
#include "editor/texts.h"
#include "editor/window_close.h"
#include "model/course_table.h"
#include "toolkit/graphics.h"
#include "toolkit/prompts.h"

namespace {

constexpr int MAX_ZOOM = 4;

// Zoom k fits when the course plus a margin of 4k units each side fits the
// screen width and the upper half of the screen.
bool widthFits(int k)
{
    return MaxX / k - 4 * k >= banX;
}

bool heightFits(int k)
{
    return MaxY / (2 * k) - 4 * k >= banY;
}

// The first course, or one reached by "Nästa bana" for the first time.
void createLevel()
{
    element* e = newElement();
    pLevels[level - 1] = e;
    pBas = pCur = e;
    initLevel();
}

}  // namespace

bool viewLevel()
{
    if (!enterLevel()) return false;
    setPXL();
    setWinPos();
    return true;
}

void showLevel()
{
    if (pLevels[level - 1] == nullptr)
        createLevel();
    else if (!viewLevel())
        initLevel();
}

void setPXL()
{
    // Width decides how far the zoom may go, then height can only lower it,
    // one threshold at a time, as the view has always chosen it.
    PXL = 1;
    for (int k = 2; k <= MAX_ZOOM; k++)
        if (widthFits(k)) PXL = k;
    for (int k = 2; k <= MAX_ZOOM; k++)
        if (PXL > k - 1 && !heightFits(k)) PXL = k - 1;
    lineX = banX / 2;
    lineY = banY / 2;
}

PromptBounds courseBounds()
{
    return {banX, banY};
}

void setWinPos()
{
    winX = (MaxX - PXL * banX) / 2;
    winY = (MaxY / 2 + PXL * banY) / 2;
}

void initLevel()
{
    drawBasic(nullptr);
    pBas->id = ID_BASE;
    outtextxy(TITLE_X, titleY(), TXT_ASK_SIZE);
    banX = getInt(editorHooks(), PROMPT_X, promptY(), TXT_SIZE_X, 3, MIN_BAN_X, MaxX - 4);
    banY = getInt(editorHooks(), PROMPT_X, secondY(), TXT_SIZE_Y, 3, MIN_BAN_Y, MaxY / 2 - 4);
    pBas->coords[0] = static_cast<std::int16_t>(banX - MIN_BAN_X);
    pBas->coords[1] = static_cast<std::int16_t>(banY - MIN_BAN_Y);
    setPXL();
    setWinPos();
    freeList(pBas->pNext);
    pBas->pNext = nullptr;
    pCur = pBas;
}

void previousLevel()
{
    if (level <= 1) return;
    level--;
    showLevel();
}

void nextLevel()
{
    if (level >= MAX_LEVELS) return;
    level++;
    showLevel();
}

void quitCommand()
{
    isExit = getJN(editorHooks(), PROMPT_X, promptY(), TXT_QUIT);
    if (isExit) freeAllLevels();
}

void startFirstLevel()
{
    level = 1;
    createLevel();
}
