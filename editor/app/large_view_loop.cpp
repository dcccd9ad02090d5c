// The large view's loop: drawing, zoom, pan and the events it hands on.
#include "editor/app/large_view_loop.h"

#include "editor/commands/command_handler.h"
#include "editor/commands/command_table.h"
#include "editor/commands/menu_shortcuts.h"
#include "editor/direct/pointer_steps.h"
#include "editor/direct/direct_keys.h"
#include "editor/direct/selection_line.h"
#include "editor/document/course_cursor.h"
#include "editor/views/course_view.h"
#include "editor/views/element_list.h"
#include "editor/views/large_status.h"
#include "editor/views/view_place.h"
#include "export/project_problems.h"
#include "toolkit/backend.h"
#include "toolkit/event_wait.h"
#include "toolkit/graphics.h"
#include "toolkit/step_view.h"

namespace qxl {

namespace {

// Picture pixels one arrow key (Shift: four times as far) and one wheel step
// pan by.
constexpr long ARROW_PAN = 64;
constexpr long WHEEL_PAN = 48;

struct LargeLoop {
    LargeViewMemory& memory;
    DirectEdit& direct;
    Session& s;
    Document& doc;
};

LargePlace currentPlace(const Session& s)
{
    return {s.zoom, s.originX, s.originY};
}

// The session shows the remembered place of its current course (which undo
// or a command may have changed).
void applyPlace(LargeLoop& l)
{
    const LargePlace p = l.memory.placeFor(l.s.course, l.s.courseWidth, l.s.courseHeight);
    l.s.zoom = p.zoom;
    l.s.originX = static_cast<int>(p.originX);
    l.s.originY = static_cast<int>(p.originY);
}

void setPlace(LargeLoop& l, const LargePlace& p)
{
    l.memory.keep(l.s.course, p);
    applyPlace(l);
}

// Back to the course view's zoom and origin for the course's size.
void leaveLargeView(Session& s)
{
    s.largeView = false;
    s.zoom = zoomFor(s.courseWidth, s.courseHeight);
    setWinPos(s);
}

// Where the pointer was last seen by any wait (this loop's, a step's or a
// drag's); (-1, -1), outside the picture, before it has been seen.
struct PointerAt {
    int x, y;
};
PointerAt pointerNow()
{
    PointerAt p{-1, -1};
    lastPointerPosition(&p.x, &p.y);
    return p;
}

void showPointer(const LargeLoop& l)
{
    const PointerAt p = pointerNow();
    const bool over = rectContains(largeViewArea(), p.x, p.y);
    const UnitPoint u = courseUnitAt(l.s, p.x, p.y);
    showLargePointer(l.s.zoom, over, static_cast<long>(u.x), static_cast<long>(u.y));
}

// The records of the current course the document's problems name.
void flagProblems(LargeLoop& l)
{
    l.s.flagged.clear();
    for (const Problem& p : l.doc.problems())
        if (p.course == l.s.course && p.entry > 1) l.s.flagged.push_back(p.entry);
}

void drawLarge(LargeLoop& l)
{
    applyPlace(l);
    flagProblems(l);
    drawCourseView(courseView(l.s), nullptr);
    showPointer(l);
    showLargeDetail("");
    if (!l.s.valueNote.empty()) {
        showLargeDetail(l.s.valueNote.c_str());
        l.s.valueNote.clear();
    } else {
        drawSelectionLine(l.s);
    }
}

// Only the course and the pointer's part of the status line: what a pan or
// zoom step changes.  While a placing step runs (`placing`, the element it
// shapes, drawn highlighted), the status line is the step's and stays.
void redrawCourse(LargeLoop& l, const element* placing)
{
    drawCourseView(courseView(l.s), placing);
    if (placing == nullptr) showPointer(l);
}

void zoomTo(LargeLoop& l, int zoom, int x, int y)
{
    if (!rectContains(largeViewArea(), x, y)) {
        x = LARGE_VIEW_W / 2;
        y = LARGE_VIEW_H / 2;
    }
    setPlace(l, zoomAbout(currentPlace(l.s), zoom, x, y, l.s.courseWidth, l.s.courseHeight));
}

void panView(LargeLoop& l, long dx, long dy)
{
    setPlace(l, panBy(currentPlace(l.s), dx, dy, l.s.courseWidth, l.s.courseHeight));
}

// Whether a press starts a pan rather than direct editing: the middle
// button, or the left one with Space held.
bool pansView(const InputEvent& press)
{
    return press.button == PointerButton::Middle || (press.button == PointerButton::Left && press.space);
}

// A pan drag: the course follows the pointer until the pressed button is
// released, whether or not Space is still held then.  Space's own repeats
// and every other event in between are passed over.  `placing` as for
// redrawCourse.
void panDrag(LargeLoop& l, const InputEvent& press, const element* placing)
{
    int x = press.x, y = press.y;
    backendSetPointerShape(PointerShape::Hand);
    for (;;) {
        const InputEvent ev = waitEvent(l.s.hooks);
        if (ev.kind == InputKind::PointerRelease && ev.button == press.button) break;
        if (ev.kind != InputKind::PointerMove) continue;
        panView(l, ev.x - x, ev.y - y);
        x = ev.x;
        y = ev.y;
        redrawCourse(l, placing);
    }
    backendSetPointerShape(PointerShape::Arrow);
}

void wheelStep(LargeLoop& l, const InputEvent& ev)
{
    if (ev.ctrl) {
        int zoom = l.s.zoom;
        const bool in = ev.wheel > 0;
        for (int i = 0; i < (ev.wheel > 0 ? ev.wheel : -ev.wheel); i++) zoom = nextZoom(zoom, in);
        zoomTo(l, zoom, ev.x, ev.y);
    } else if (ev.shift) {
        panView(l, WHEEL_PAN * ev.wheel, 0);
    } else {
        panView(l, 0, WHEEL_PAN * ev.wheel);
    }
}

bool ctrlCharacter(const InputEvent& ev, unsigned char c)
{
    return ev.kind == InputKind::Key && ev.ctrl && ev.code == c && ev.scan == 0;
}

// Ctrl with '+', '-' or '0': zoom in or out about the pointer, or fit;
// returns whether `ev` was one.
bool zoomKey(LargeLoop& l, const InputEvent& ev)
{
    Session& s = l.s;
    // '+' is Shift+'=' on many layouts, and Ctrl leaves the key unshifted.
    if (ctrlCharacter(ev, '+') || ctrlCharacter(ev, '=') || ctrlCharacter(ev, '-')) {
        const PointerAt p = pointerNow();
        zoomTo(l, nextZoom(s.zoom, ev.code != '-'), p.x, p.y);
        return true;
    }
    if (ctrlCharacter(ev, '0')) {
        setPlace(l, fitPlace(s.courseWidth, s.courseHeight));
        return true;
    }
    return false;
}

// The wheel, a pan drag and the zoom keys: what moves the view, the same
// outside a step and while a placing step runs (`placing`, the element it
// shapes, else null).  Returns whether `ev` was one of them.
bool viewEvent(LargeLoop& l, const InputEvent& ev, const element* placing)
{
    if (ev.kind == InputKind::Wheel) {
        wheelStep(l, ev);
        return true;
    }
    if (ev.kind == InputKind::PointerPress && rectContains(largeViewArea(), ev.x, ev.y) && pansView(ev)) {
        panDrag(l, ev, placing);
        return true;
    }
    return zoomKey(l, ev);
}

// The large view as a placing step sees it (step_view.h): its own wheel,
// pan drags and zoom keys, following a point the arrows take off the
// picture, and its grid.  `l` must outlive it.
StepView stepView(LargeLoop& l)
{
    StepView view;
    view.take = [&l](const InputEvent& ev) { return viewEvent(l, ev, l.s.pTemp); };
    view.reveal = [&l](const UnitPoint& unit) {
        const LargePlace before = currentPlace(l.s);
        setPlace(l, revealUnit(before, static_cast<long>(unit.x), static_cast<long>(unit.y), l.s.courseWidth,
                               l.s.courseHeight));
        return l.s.originX != before.originX || l.s.originY != before.originY;
    };
    view.grid = [&l]() { return courseGrid(l.s); };
    return view;
}

// The keys of the large view itself; returns whether `ev` was one.
bool viewKey(LargeLoop& l, const InputEvent& ev)
{
    Session& s = l.s;
    const bool none = s.selection.empty();
    if ((ev.kind == InputKind::Key && ev.code == KEY_ESC && none)) {
        leaveLargeView(s);
        return true;
    }
    if (typedLetter(ev, 'g')) {
        s.largeGrid = !s.largeGrid;
        return true;
    }
    if (zoomKey(l, ev)) return true;
    long dx = 0, dy = 0;
    arrowStep(ev, &dx, &dy);
    if (none && (dx != 0 || dy != 0) && !ev.ctrl) {
        const long step = ev.shift ? 4 * ARROW_PAN : ARROW_PAN;
        // The arrow shows more of the course that way: the course moves
        // the other way.
        panView(l, dx < 0 ? step : dx > 0 ? -step : 0, dy > 0 ? step : dy < 0 ? -step : 0);
        return true;
    }
    return false;
}

// A command's shortcut: the placing commands, undo and redo work in the
// large view itself (IN_LARGE_VIEW: a placing command draws the course here
// and its steps on the status line, and leaves its element selected); every
// other command asks and shows on the editor's own screen, as at the menu
// bar, and the large view comes back after it.
void runShortcut(LargeLoop& l, Command command)
{
    Session& s = l.s;
    if (command == Command::LargeView) {
        leaveLargeView(s);
        return;
    }
    l.direct.breakRun();
    l.doc.breakMerge();
    const CommandRow& row = commandRow(command);
    if (!row.has(KEEPS_SELECTION)) s.selection.clear();
    if (row.has(IN_LARGE_VIEW)) {
        // A placing step pans and zooms the large view as the loop does.
        const StepView view = stepView(l);
        s.hooks.view = &view;
        runCommand(s, l.doc, command);
        s.hooks.view = nullptr;
        return;
    }
    leaveLargeView(s);
    setcolor(WHITE);
    drawEditorScreen(courseView(s), s.pBas);
    drawCourseView(courseView(s), nullptr);
    runCommand(s, l.doc, command);
    s.largeView = !s.isExit && s.pBas != nullptr;
}

void handle(LargeLoop& l, const InputEvent& ev)
{
    Session& s = l.s;
    if (ev.kind == InputKind::PointerMove) {
        showPointer(l);
        return;
    }
    if (viewEvent(l, ev, nullptr)) return;
    if (ev.kind == InputKind::PointerPress) {
        if (rectContains(largeViewArea(), ev.x, ev.y) && ev.button == PointerButton::Left)
            runDirectEdit(l.direct, s, l.doc, ev);
        return;
    }
    if (viewKey(l, ev)) return;
    if (directKeyOf(ev, !s.selection.empty()) != DirectKey::None) {
        runDirectEdit(l.direct, s, l.doc, ev);
        return;
    }
    const Command command = menuShortcut(ev);
    if (command != Command::None) runShortcut(l, command);
}

}  // namespace

void runLargeView(LargeViewMemory& memory, DirectEdit& direct, Session& s, Document& doc)
{
    LargeLoop l{memory, direct, s, doc};
    while (s.largeView && !s.isExit) {
        if (s.pBas == nullptr) {
            leaveLargeView(s);
            break;
        }
        drawLarge(l);
        const InputEvent ev = waitEvent(s.hooks);
        handle(l, ev);
    }
    if (s.largeView) leaveLargeView(s);
}

}  // namespace qxl
