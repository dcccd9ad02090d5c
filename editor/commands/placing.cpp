// Placing, changing and removing elements: the four placing commands (start
// plate, hole, wall, slope), "Ändra element" and "Ta bort element".
//
// A placing command shapes its element one parameter after the other.  Each
// parameter is a step: its instruction, then its step prompt called until
// Enter, with the course redrawn after every other key so that the element
// follows the keys.  The steps of each kind are a table.
#include "editor/commands/placing.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "editor/document/course_cursor.h"
#include "editor/commands/kind_table.h"
#include "editor/views/course_view.h"
#include "editor/views/element_list.h"
#include "editor/commands/list_input.h"
#include "editor/commands/placing_texts.h"
#include "editor/direct/pointer_steps.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "model/course_list.h"
#include "model/records.h"
#include "toolkit/event_wait.h"
#include "toolkit/prompts.h"
#include "toolkit/step_input.h"
#include "toolkit/step_view.h"
#include "toolkit/typed_number.h"

namespace qxl {

namespace {

// The prompt a step asks with.
enum class StepPrompt {
    Direction,  // getDir on field a
    Position,   // getCoords on fields a, b
    WallEnd,    // getCoords on fields a, b with the end-point flag in field c
    Length,     // getLength on field a
};

// A record's field, as the prompts change it in place.
using Field = std::int16_t& (*)(element&);

struct PlacingStep {
    Msgid instruction;
    const Msgid* secondLine;  // second instruction line, or null
    StepPrompt prompt;
    Field a, b, c;           // the fields the prompt changes (null: none)
    // A new wall is a single point while its first end is placed, so that
    // the user sees where the wall will start; end 2 copies end 1 after
    // every key.  A changed wall keeps its end 2.
    bool newWallEnd2Follows;
    // The value line while the step runs: the point, the direction in
    // degrees or the length, updated after every key.
    Msgid valueFormat;
};

constexpr PlacingStep START_PLATE_STEPS[] = {
    {TXT_DIRECTION, nullptr, StepPrompt::Direction, plateDirection, nullptr, nullptr, false, TXT_VALUE_DIRECTION},
    {TXT_PLACEMENT, nullptr, StepPrompt::Position, plateBallX, plateBallY, nullptr, false, TXT_VALUE_POINT},
    {TXT_SIDE_1, nullptr, StepPrompt::Length, plateSide1, nullptr, nullptr, false, TXT_VALUE_SIDE_1},
    {TXT_SIDE_2, nullptr, StepPrompt::Length, plateSide2, nullptr, nullptr, false, TXT_VALUE_SIDE_2},
};

constexpr PlacingStep HOLE_STEPS[] = {
    {TXT_PLACEMENT, nullptr, StepPrompt::Position, holeX, holeY, nullptr, false, TXT_VALUE_POINT},
};

constexpr PlacingStep WALL_STEPS[] = {
    {TXT_WALL_END_1, &TXT_WALL_TOGGLE, StepPrompt::WallEnd, wallX1, wallY1, wallEndPoint1, true, TXT_VALUE_POINT},
    {TXT_WALL_END_2, &TXT_WALL_TOGGLE, StepPrompt::WallEnd, wallX2, wallY2, wallEndPoint2, false, TXT_VALUE_POINT},
};

constexpr PlacingStep SLOPE_STEPS[] = {
    {TXT_FIXPOINT, nullptr, StepPrompt::Position, slopeX, slopeY, nullptr, false, TXT_VALUE_POINT},
    {TXT_LENGTH, nullptr, StepPrompt::Length, slopeLength, nullptr, nullptr, false, TXT_VALUE_LENGTH},
    {TXT_WIDTH, nullptr, StepPrompt::Length, slopeWidth, nullptr, nullptr, false, TXT_VALUE_WIDTH},
    {TXT_HEIGHT, nullptr, StepPrompt::Length, slopeHeight, nullptr, nullptr, false, TXT_VALUE_HEIGHT},
};

// Room for every value format with any 16-bit field values.
constexpr std::size_t VALUE_SIZE = 48;

// The step's value line for the element as it stands.  The direction is
// shown in degrees as the element list shows it, formed in int.
void formatStepValue(char (&out)[VALUE_SIZE], element* e, const PlacingStep& step)
{
    switch (step.prompt) {
    case StepPrompt::Direction: std::snprintf(out, sizeof out, tr(step.valueFormat), step.a(*e) * 90); break;
    case StepPrompt::Position:
    case StepPrompt::WallEnd: std::snprintf(out, sizeof out, tr(step.valueFormat), step.a(*e), step.b(*e)); break;
    case StepPrompt::Length: std::snprintf(out, sizeof out, tr(step.valueFormat), step.a(*e)); break;
    }
}

bool movesPoint(const PlacingStep& step)
{
    return step.prompt == StepPrompt::Position || step.prompt == StepPrompt::WallEnd;
}

// Calls the step's prompt once; true when the user ended the step with
// Enter (or a left click), or with Esc (or a right click; then *isESC is
// set).
bool askOnce(const Session& s, element* e, const PlacingStep& step, const EventHooks& hooks, bool* isESC)
{
    switch (step.prompt) {
    case StepPrompt::Direction: return getDir(hooks, &step.a(*e), isESC);
    case StepPrompt::Position: return getCoords(hooks, courseBounds(s), &step.a(*e), &step.b(*e), isESC);
    case StepPrompt::WallEnd: return getCoords(hooks, courseBounds(s), &step.a(*e), &step.b(*e), &step.c(*e), isESC);
    case StepPrompt::Length: return getLength(hooks, courseBounds(s), &step.a(*e), isESC);
    }
    return true;
}

void followEnd1(element* e, const PlacingStep& step, bool isNew)
{
    if (!isNew || !step.newWallEnd2Follows) return;
    wallX2(*e) = wallX1(*e);
    wallY2(*e) = wallY1(*e);
}

// A wall end's flag while Space is held for a pan.  Space toggles the flag
// as it goes down (a held Space is one press: the backends drop its
// repeats) and the input hears no key go up, so a Space held for a pan (a
// left press with Space held) has toggled it by then: the pan puts the flag
// back as that Space found it.  The Space counts as the pan's until another
// key or a click comes; the pointer moving (the point following it) keeps
// it so.
class SpaceHold {
public:
    // After each return of the step's prompt: `before` the element as it
    // was, `now` as it is, `pointerMoved` whether the pointer moved since.
    void after(element before, element now, Field flag, bool pointerMoved)
    {
        const std::int16_t was = flag(before);
        const bool toggled = flag(now) != was;
        flag(now) = was;
        const bool onlyFlag = toggled && std::equal(now.coords, now.coords + ELEMENT_SLOTS, before.coords);
        if (onlyFlag) {
            open_ = true;
            flagBefore_ = was;
        } else if (!pointerMoved) {
            open_ = false;
        }
    }

    // A pan begins with Space held: the flag as the hold found it.
    void panned(element* e, Field flag)
    {
        if (open_) flag(*e) = flagBefore_;
        open_ = false;
    }

private:
    bool open_ = false;
    std::int16_t flagBefore_ = 0;
};

// Where the pointer was last seen, to tell whether it moved in between.
struct PointerSeen {
    bool seen = false;
    int x = 0, y = 0;

    static PointerSeen now()
    {
        PointerSeen p;
        p.seen = lastPointerPosition(&p.x, &p.y);
        return p;
    }

    bool operator!=(const PointerSeen& o) const { return seen != o.seen || x != o.x || y != o.y; }
};

// The session's view under the step (EventHooks::view), for a wall end with
// a Space pan putting its flag back first (SpaceHold).  `inner`, `e` and
// `hold` must outlive it.
StepView wallEndView(const StepView& inner, element* e, const PlacingStep& step, SpaceHold& hold)
{
    StepView view = inner;
    view.take = [&inner, e, &step, &hold](const InputEvent& ev) {
        const std::int16_t was = step.c(*e);
        if (ev.kind == InputKind::PointerPress && ev.button == PointerButton::Left && ev.space) hold.panned(e, step.c);
        const bool took = inner.take(ev);
        if (!took) step.c(*e) = was;
        return took;
    };
    return view;
}

// One parameter: instruction, prompt until Enter with a redraw after every
// other key, then the instruction erased (the second line first).  Returns
// false when the user cancelled the command with Esc.  Where the session's
// hooks carry a view that moves under the step (the large view), the steer
// and the typed field are read again after every return, at its new zoom
// and origin.
bool runStep(const Session& s, element* e, Msgid title, const PlacingStep& step, bool isNew)
{
    bool isESC = false;
    const StepTexts texts{tr(title), tr(step.instruction), step.secondLine != nullptr ? tr(*step.secondLine) : nullptr};
    char shown[VALUE_SIZE];
    formatStepValue(shown, e, step);
    showStepTexts(s, texts, shown);
    PointerSteer steer = movesPoint(step) ? pointSteer(s) : valueSteer();
    // A length or a direction can also be typed, over the value line.
    TypedNumber typed = stepTypedField(s, static_cast<int>(VALUE_SIZE) - 1);
    EventHooks hooks = hooksWith(s, steer);
    if (!movesPoint(step)) hooks.typed = &typed;
    SpaceHold hold;
    StepView wallView;
    if (s.hooks.view != nullptr && step.prompt == StepPrompt::WallEnd && s.hooks.view->take) {
        wallView = wallEndView(*s.hooks.view, e, step, hold);
        hooks.view = &wallView;
    }
    for (;;) {
        const element before = *e;
        const PointerSeen pointer = PointerSeen::now();
        bool ended = askOnce(s, e, step, hooks, &isESC);
        if (step.prompt == StepPrompt::WallEnd) hold.after(before, *e, step.c, PointerSeen::now() != pointer);
        followEnd1(e, step, isNew);
        if (hooks.view != nullptr) {
            steer = movesPoint(step) ? pointSteer(s) : valueSteer();
            typed = stepTypedField(s, static_cast<int>(VALUE_SIZE) - 1);
        }
        // A click both moves the point and confirms it: show where it went.
        bool moved = !std::equal(e->coords, e->coords + ELEMENT_SLOTS, before.coords);
        if (!ended || moved) {
            char now[VALUE_SIZE];
            formatStepValue(now, e, step);
            showStepValue(s, shown, now);
            std::copy(now, now + VALUE_SIZE, shown);
            drawCourseView(courseView(s), e);
        }
        if (ended) break;
    }
    showPointerShape(nullptr);
    eraseStepTexts(s, texts, shown);
    return !isESC;
}

// The middle of the current course, as a field value.  Halves of any int16
// base value fit again in 16 bits.
std::int16_t halfX(const Session& s) { return static_cast<std::int16_t>(s.courseWidth / 2); }
std::int16_t halfY(const Session& s) { return static_cast<std::int16_t>(s.courseHeight / 2); }

void startPlateDefaults(const Session& s, element* e)
{
    plateDirection(*e) = 0;
    plateBallX(*e) = halfX(s);
    plateBallY(*e) = halfY(s);
    plateSide1(*e) = 10;
    plateSide2(*e) = 10;
}

void holeDefaults(const Session& s, element* e)
{
    holeX(*e) = halfX(s);
    holeY(*e) = halfY(s);
}

void wallDefaults(const Session& s, element* e)
{
    // The next wall's start is the course middle or the end 2 of the last
    // wall, both within 16 bits.
    wallX1(*e) = wallX2(*e) = static_cast<std::int16_t>(s.nextWallX);
    wallY1(*e) = wallY2(*e) = static_cast<std::int16_t>(s.nextWallY);
    wallEndPoint1(*e) = 0;
    wallEndPoint2(*e) = 0;
}

void slopeDefaults(const Session& s, element* e)
{
    slopeX(*e) = halfX(s);
    slopeY(*e) = halfY(s);
    slopeLength(*e) = 0;
    slopeWidth(*e) = 0;
    slopeHeight(*e) = 0;
}

struct PlacingCommand {
    std::int16_t id;
    Msgid title;
    void (*setDefaults)(const Session&, element*);
    const PlacingStep* steps;
    int stepCount;
};

template <int N>
constexpr PlacingCommand command(std::int16_t id, Msgid title, void (*defaults)(const Session&, element*),
                                 const PlacingStep (&steps)[N])
{
    return {id, title, defaults, steps, N};
}

constexpr PlacingCommand START_PLATE =
    command(ID_STARTPLATE, TXT_TITLE_STARTPLATE, startPlateDefaults, START_PLATE_STEPS);
constexpr PlacingCommand HOLE = command(ID_HOLE, TXT_TITLE_HOLE, holeDefaults, HOLE_STEPS);
constexpr PlacingCommand WALL = command(ID_WALL, TXT_TITLE_WALL, wallDefaults, WALL_STEPS);
constexpr PlacingCommand SLOPE = command(ID_SLOPE, TXT_TITLE_SLOPE, slopeDefaults, SLOPE_STEPS);


// The position (from 1) of record `e` in the list from `course`; 0 when it
// is not there.
int positionIn(const element* course, const element* e)
{
    int n = 1;
    for (const element* p = course; p != nullptr; p = p->pNext, n++)
        if (p == e) return n;
    return 0;
}

// Runs a placing command: appends a new element with the kind's defaults
// (pEdit null) or takes pEdit to change in place, then runs every step.  Esc
// in any step cancels the command and leaves the course as it was: a new
// element is taken out again, a changed one gets back every field it had.
// The title stays on the screen until the main loop repaints.  Returns the
// element, or null after Esc.
element* runPlacing(Session& s, Project& project, const PlacingCommand& cmd, element* pEdit)
{
    bool isNew = pEdit == nullptr;
    element* before = lastElement(project.course(s.course));
    element* e = pEdit;
    if (isNew) {
        e = addElement(project, s, cmd.id);
        cmd.setDefaults(s, e);
    }
    s.pTemp = e;
    const element kept = *e;
    showPlacingTitle(s, tr(cmd.title));
    drawCourseView(courseView(s), e);
    for (int i = 0; i < cmd.stepCount; i++) {
        if (runStep(s, e, cmd.title, cmd.steps[i], isNew)) continue;
        if (isNew) {
            // The new element is the last record: out of the course again.
            removeAfter(before);
            s.pTemp = nullptr;
        } else {
            // Every field back, the link left as it is.
            element* next = e->pNext;
            *e = kept;
            e->pNext = next;
        }
        return nullptr;
    }
    // In the large view the element stays selected, so that the arrows and
    // a drag work on it at once.
    if (s.largeView) s.selection = {positionIn(project.course(s.course), e)};
    return e;
}

// Walks the list with Up and Down (or the pointer) from position `first` to
// the last record, wrapping at both ends, with the chosen record highlighted
// in the list and in the course after every key.  Returns the chosen position
// after Enter, or 0 after Esc; *records receives the number of records.
int chooseElement(const Session& s, int first, int* records)
{
    int entry = first;
    int shownFrom = 0;  // the list window's first record, kept while it scrolls
    int count = drawEditorScreen(courseView(s), s.pBas, entry, &shownFrom);
    drawCourseView(courseView(s), findNo(s.pBas, entry));
    int c = 0;
    do {
        ListInput in = listInputOf(s, waitEvent(s.hooks), entry, first, count, shownFrom);
        if (in.move == ListMove::None) continue;
        c = in.code;
        if (in.move == ListMove::Jump) entry = in.entry;
        for (int i = 0; i < in.steps; i++) {
            if (in.scan == SCAN_DOWN) entry++;
            if (in.scan == SCAN_UP) entry--;
            if (entry > count) entry = first;
            if (entry < first) entry = count;
        }
        drawEditorScreen(courseView(s), s.pBas, entry, &shownFrom);
        drawCourseView(courseView(s), findNo(s.pBas, entry));
    } while (c != KEY_ENTER && c != KEY_ESC);
    *records = count;
    return c == KEY_ENTER ? entry : 0;
}

// Unlinks and releases record n (2 <= n) of the current course.
void removeElementAt(Session& s, Project& project, int n)
{
    element* prev = findNo(project.course(s.course), n - 1);
    if (prev == nullptr || prev->pNext == nullptr) return;
    if (s.pTemp == prev->pNext) s.pTemp = nullptr;
    removeAfter(prev);
}

}  // namespace

void placeStartPlate(Session& s, Project& project, element* pEdit)
{
    runPlacing(s, project, START_PLATE, pEdit);
}

void placeHole(Session& s, Project& project, element* pEdit)
{
    runPlacing(s, project, HOLE, pEdit);
}

void placeWall(Session& s, Project& project, element* pEdit)
{
    element* wall = runPlacing(s, project, WALL, pEdit);
    // The next new wall starts where this one ends, changed or new, so that
    // consecutive walls form a chain; a cancelled wall leaves the chain.
    if (wall == nullptr) return;
    s.nextWallX = wallX2(*wall);
    s.nextWallY = wallY2(*wall);
}

void placeSlope(Session& s, Project& project, element* pEdit)
{
    runPlacing(s, project, SLOPE, pEdit);
}

void changeElement(Session& s, Project& project)
{
    int count = 0;
    int entry = chooseElement(s, 1, &count);
    if (entry == 0) return;
    element* e = findNo(project.course(s.course), entry);
    s.pTemp = e;
    if (e == nullptr) return;
    editElement(s, project, e);
}

void removeElement(Session& s, Project& project)
{
    int count = 0;
    int entry = chooseElement(s, 2, &count);
    // The base record is never removed, also not when the list holds nothing
    // else and the highlight wraps onto it.
    if (entry < 2 || entry > count) return;
    removeElementAt(s, project, entry);
}

}  // namespace qxl
