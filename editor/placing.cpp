// Placing, changing and removing elements: the four placing commands (start
// plate, hole, wall, slope), "Ändra element" and "Ta bort element".
//
// A placing command shapes its element one parameter after the other.  Each
// parameter is a step: its instruction, then its step prompt called until
// Enter, with the course redrawn after every other key so that the element
// follows the keys.  The steps of each kind are a table.
#include "editor/placing.h"

#include <cstdint>

#include "editor/command_handler.h"
#include "editor/course_nav.h"
#include "editor/course_settings.h"
#include "editor/course_view.h"
#include "editor/element_list.h"
#include "editor/layout.h"
#include "editor/texts.h"
#include "editor/window_close.h"
#include "model/course_table.h"
#include "toolkit/event_wait.h"
#include "toolkit/graphics.h"
#include "toolkit/prompts.h"

namespace {

// The prompt a step asks with.
enum class StepPrompt {
    Direction,  // getDir on slot a
    Position,   // getCoords on slots a, b
    WallEnd,    // getCoords on slots a, b with the end-point flag in slot c
    Length,     // getLength on slot a
};

struct PlacingStep {
    const char* instruction;
    const char* secondLine;  // second instruction line, or null
    StepPrompt prompt;
    int a, b, c;             // the slots the prompt changes
    // A new wall is a single point while its first end is placed, so that
    // the user sees where the wall will start; end 2 copies end 1 after
    // every key.  A changed wall keeps its end 2.
    bool newWallEnd2Follows;
};

constexpr PlacingStep START_PLATE_STEPS[] = {
    {TXT_DIRECTION, nullptr, StepPrompt::Direction, 0, 0, 0, false},
    {TXT_PLACEMENT, nullptr, StepPrompt::Position, 1, 2, 0, false},
    {TXT_SIDE_1, nullptr, StepPrompt::Length, 5, 0, 0, false},
    {TXT_SIDE_2, nullptr, StepPrompt::Length, 6, 0, 0, false},
};

constexpr PlacingStep HOLE_STEPS[] = {
    {TXT_PLACEMENT, nullptr, StepPrompt::Position, 3, 4, 0, false},
};

constexpr PlacingStep WALL_STEPS[] = {
    {TXT_WALL_END_1, TXT_WALL_TOGGLE, StepPrompt::WallEnd, 0, 1, 4, true},
    {TXT_WALL_END_2, TXT_WALL_TOGGLE, StepPrompt::WallEnd, 2, 3, 5, false},
};

constexpr PlacingStep SLOPE_STEPS[] = {
    {TXT_FIXPOINT, nullptr, StepPrompt::Position, 0, 1, 0, false},
    {TXT_LENGTH, nullptr, StepPrompt::Length, 2, 0, 0, false},
    {TXT_WIDTH, nullptr, StepPrompt::Length, 3, 0, 0, false},
    {TXT_HEIGHT, nullptr, StepPrompt::Length, 4, 0, 0, false},
};

// Calls the step's prompt once; true when the user confirmed with Enter.
bool askOnce(element* e, const PlacingStep& step)
{
    std::int16_t* slot = e->coords;
    switch (step.prompt) {
    case StepPrompt::Direction: return getDir(editorHooks(), &slot[step.a]);
    case StepPrompt::Position: return getCoords(editorHooks(), courseBounds(), &slot[step.a], &slot[step.b]);
    case StepPrompt::WallEnd:
        return getCoords(editorHooks(), courseBounds(), &slot[step.a], &slot[step.b], &slot[step.c]);
    case StepPrompt::Length: return getLength(editorHooks(), courseBounds(), &slot[step.a]);
    }
    return true;
}

// One parameter: instruction, prompt until Enter with a redraw after every
// other key, then the instruction erased (the second line first).
void runStep(element* e, const PlacingStep& step, bool isNew)
{
    outtextxy(PROMPT_X, promptY(), step.instruction);
    if (step.secondLine != nullptr) outtextxy(SECOND_X, secondY(), step.secondLine);
    while (!askOnce(e, step)) {
        if (isNew && step.newWallEnd2Follows) {
            e->coords[2] = e->coords[0];
            e->coords[3] = e->coords[1];
        }
        drawLevel(pBas, e);
    }
    if (step.secondLine != nullptr) nottextxy(SECOND_X, secondY(), step.secondLine);
    nottextxy(PROMPT_X, promptY(), step.instruction);
}

// The middle of the current course, as a slot value.  Halves of any int16
// base value fit again in 16 bits.
std::int16_t halfX() { return static_cast<std::int16_t>(banX / 2); }
std::int16_t halfY() { return static_cast<std::int16_t>(banY / 2); }

void startPlateDefaults(element* e)
{
    e->coords[0] = 0;
    e->coords[1] = halfX();
    e->coords[2] = halfY();
    e->coords[5] = 10;
    e->coords[6] = 10;
}

void holeDefaults(element* e)
{
    e->coords[3] = halfX();
    e->coords[4] = halfY();
}

void wallDefaults(element* e)
{
    // lineX, lineY are the course middle or the end 2 of the last wall,
    // both within 16 bits.
    e->coords[0] = e->coords[2] = static_cast<std::int16_t>(lineX);
    e->coords[1] = e->coords[3] = static_cast<std::int16_t>(lineY);
    e->coords[4] = 0;
    e->coords[5] = 0;
}

void slopeDefaults(element* e)
{
    e->coords[0] = halfX();
    e->coords[1] = halfY();
    e->coords[2] = 0;
    e->coords[3] = 0;
    e->coords[4] = 0;
}

struct PlacingCommand {
    std::int16_t id;
    const char* title;
    void (*setDefaults)(element*);
    const PlacingStep* steps;
    int stepCount;
};

template <int N>
constexpr PlacingCommand command(std::int16_t id, const char* title, void (*defaults)(element*),
                                 const PlacingStep (&steps)[N])
{
    return {id, title, defaults, steps, N};
}

constexpr PlacingCommand START_PLATE =
    command(ID_STARTPLATE, TXT_TITLE_STARTPLATE, startPlateDefaults, START_PLATE_STEPS);
constexpr PlacingCommand HOLE = command(ID_HOLE, TXT_TITLE_HOLE, holeDefaults, HOLE_STEPS);
constexpr PlacingCommand WALL = command(ID_WALL, TXT_TITLE_WALL, wallDefaults, WALL_STEPS);
constexpr PlacingCommand SLOPE = command(ID_SLOPE, TXT_TITLE_SLOPE, slopeDefaults, SLOPE_STEPS);

// Runs a placing command: appends a new element with the kind's defaults
// (pEdit null; there is no cancel, it stays in the course) or takes pEdit to
// change in place, then runs every step.  The title stays on the screen until
// the main loop repaints.  Returns the element.
element* runPlacing(const PlacingCommand& cmd, element* pEdit)
{
    bool isNew = pEdit == nullptr;
    if (isNew)
        cmd.setDefaults(appendElement(cmd.id));
    else
        pTemp = pEdit;
    element* e = pTemp;
    outtextxy(TITLE_X, titleY(), cmd.title);
    drawLevel(pBas, e);
    for (int i = 0; i < cmd.stepCount; i++) runStep(e, cmd.steps[i], isNew);
    return e;
}

// Walks the list with Up and Down from position `first` to the last record,
// wrapping at both ends, with the chosen record highlighted in the list and
// in the course after every key.  Returns the chosen position after Enter, or
// 0 after Esc; *count receives the number of records.
int selectRecord(int first, int* count)
{
    int entNo = first;
    int antal = drawBasic(pBas, entNo);
    drawLevel(pBas, findNo(pBas, entNo));
    int c;
    do {
        Keystroke k = waitKeystroke(editorHooks());
        c = k.code;
        int scan = k.scan;
        if (scan == SCAN_DOWN) entNo++;
        if (scan == SCAN_UP) entNo--;
        if (entNo > antal) entNo = first;
        if (entNo < first) entNo = antal;
        drawBasic(pBas, entNo);
        drawLevel(pBas, findNo(pBas, entNo));
    } while (c != KEY_ENTER && c != KEY_ESC);
    *count = antal;
    return c == KEY_ENTER ? entNo : 0;
}

// Whether records of kind `id` have a command that can change them: the
// placing commands (ids 1-4) and the course settings (13).  For these kinds
// id - 1 is that command's code.
bool hasChangeCommand(int id)
{
    return (id >= ID_STARTPLATE && id <= ID_SLOPE) || id == ID_STARTSCREEN;
}

// Unlinks and releases record n (2 <= n) of the current course.  Removing the
// last record moves pCur back to the one before it.
void removeRecord(int n)
{
    element* prev = findNo(pBas, n - 1);
    element* chosen = prev != nullptr ? prev->pNext : nullptr;
    if (chosen == nullptr) return;
    prev->pNext = chosen->pNext;
    if (chosen == pCur) pCur = prev;
    delete chosen;
}

}  // namespace

void placeStartPlate(element* pEdit)
{
    runPlacing(START_PLATE, pEdit);
}

void placeHole(element* pEdit)
{
    runPlacing(HOLE, pEdit);
}

void placeWall(element* pEdit)
{
    element* wall = runPlacing(WALL, pEdit);
    // The next new wall starts where this one ends, changed or new, so that
    // consecutive walls form a chain.
    lineX = wall->coords[2];
    lineY = wall->coords[3];
}

void placeSlope(element* pEdit)
{
    runPlacing(SLOPE, pEdit);
}

void changeElement()
{
    int antal = 0;
    int entNo = selectRecord(1, &antal);
    if (entNo == 0) return;
    pTemp = findNo(pBas, entNo);
    if (pTemp == nullptr) return;
    if (pTemp->id == ID_BASE)
        courseSizeDialog();
    else if (hasChangeCommand(pTemp->id))
        handleMenu(pTemp->id - 1, pTemp);
    // A record of an unknown kind (only from a foreign file) has no command
    // to change it: its id - 1 may be the code of an unrelated command such
    // as loading or quitting, which must not run.
}

void removeElement()
{
    int antal = 0;
    int entNo = selectRecord(2, &antal);
    // The base record is never removed, also not when the list holds nothing
    // else and the highlight wraps onto it.
    if (entNo < 2 || entNo > antal) return;
    removeRecord(entNo);
}
