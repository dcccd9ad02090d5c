// Presses and drags of direct editing on the course view.
#include "editor/direct/direct_drag.h"

#include <algorithm>
#include <cstdlib>

#include "editor/document/course_cursor.h"
#include "editor/views/course_view.h"
#include "editor/direct/pointer_steps.h"
#include "editor/direct/selection.h"
#include "editor/direct/selection_line.h"
#include "model/course_list.h"
#include "model/element_hit.h"
#include "model/element_move.h"
#include "model/records.h"
#include "toolkit/event_wait.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

bool isLeftRelease(const InputEvent& ev)
{
    return ev.kind == InputKind::PointerRelease && ev.button == PointerButton::Left;
}

// What a drag moves: the whole selection, or one end of one wall.
struct DragTarget {
    int position;  // the record grabbed
    int end;       // 1 or 2: only that end of the wall; 0: the selection
};

// The grabbed point's position, as the value line shows it.
void showGrabbed(const Session& s, const DragTarget& t)
{
    const element* e = findNo(s.pBas, t.position);
    if (e == nullptr) return;
    if (t.end == 2 && e->id == ID_WALL)
        showPointValue(s, wallX2(*e), wallY2(*e));
    else {
        CoursePoint p = placedPoint(*e);
        showPointValue(s, p.x, p.y);
    }
}

// Moves what is grabbed as far as the pointer went since the press, in whole
// units; returns whether anything moved.
bool follow(Session& s, element* course, const DragTarget& t, UnitPoint from, UnitPoint to, UnitOffset* applied)
{
    const long dx = to.x - from.x - applied->dx, dy = to.y - from.y - applied->dy;
    if (dx == 0 && dy == 0) return false;
    UnitOffset a = t.end != 0 ? moveWallEnd(course, t.position, t.end, dx, dy, courseBounds(s))
                              : moveElements(course, s.selection, dx, dy, courseBounds(s));
    applied->dx += a.dx;
    applied->dy += a.dy;
    return a.dx != 0 || a.dy != 0;
}

// Returns whether the pointer moved off the unit it was pressed on.
bool dragSelection(Session& s, Document& doc, const DragTarget& t, UnitPoint from)
{
    bool moved = false;
    doc.change(s, [&](Edit& e) {
        element* course = e.project().course(s.course);
        UnitOffset applied;
        for (;;) {
            InputEvent ev = waitEvent(s.hooks);
            if (isLeftRelease(ev)) break;
            if (ev.kind != InputKind::PointerMove) continue;
            const UnitPoint to = courseUnitAt(s, ev.x, ev.y);
            moved = moved || to.x != from.x || to.y != from.y;
            if (!follow(s, course, t, from, courseUnitAt(s, ev.x, ev.y), &applied)) continue;
            drawCourseView(courseView(s), nullptr);
            showGrabbed(s, t);
        }
    });
    return moved;
}

// The outline of the units from `a` to `b` on the course view, cut to it.
void drawUnitRectangle(const Session& s, UnitPoint a, UnitPoint b)
{
    const UnitGrid g = courseGrid(s);
    const long z = g.zoom;
    const RasterRect area = courseArea(s);
    auto cutX = [&](long v) { return static_cast<int>(std::clamp<long>(v, area.left, area.right)); };
    auto cutY = [&](long v) { return static_cast<int>(std::clamp<long>(v, area.top, area.bottom)); };
    const long left = g.originX + z * std::min(a.x, b.x), right = g.originX + z * std::max(a.x, b.x) + z - 1;
    const long top = g.originY - z * std::max(a.y, b.y), bottom = g.originY - z * std::min(a.y, b.y) + z - 1;
    int color = getcolor();
    setcolor(LIGHTBLUE);
    rectangle(cutX(left), cutY(top), cutX(right), cutY(bottom));
    setcolor(color);
}

void selectByRectangle(Session& s, UnitPoint from)
{
    UnitPoint to = from;
    bool dragged = false;
    for (;;) {
        InputEvent ev = waitEvent(s.hooks);
        if (isLeftRelease(ev)) break;
        if (ev.kind != InputKind::PointerMove) continue;
        UnitPoint at = courseUnitAt(s, ev.x, ev.y);
        if (at.x == to.x && at.y == to.y) continue;
        to = at;
        dragged = true;
        drawCourseView(courseView(s), nullptr);
        drawUnitRectangle(s, from, to);
    }
    if (dragged)
        s.selection = elementsInside(s.pBas, from.x, from.y, to.x, to.y);
    else
        s.selection.clear();
}

// In the large view a press reaches this many picture pixels: at a low zoom
// a thin wall is then still easy to hit, at a high one the unit's own
// reach (one unit) is already more.
constexpr long PICK_PIXELS = 4;

// What a press on unit `at` picks: what hitElement finds there (within one
// unit), and in the large view at a low zoom, failing that, what it finds on
// the nearest units around within PICK_PIXELS.
ElementHit pickAt(const Session& s, UnitPoint at)
{
    const ElementHit hit = hitElement(s.pBas, at.x, at.y);
    if (hit.position != 0 || !s.largeView) return hit;
    const long zoom = s.zoom < 1 ? 1 : s.zoom;
    const long reach = (PICK_PIXELS + zoom - 1) / zoom - 1;  // units beyond hitElement's one
    for (long r = 1; r <= reach; r++)
        for (long dy = -r; dy <= r; dy++)
            for (long dx = -r; dx <= r; dx++) {
                if (std::max(std::labs(dx), std::labs(dy)) != r) continue;
                const ElementHit near = hitElement(s.pBas, at.x + dx, at.y + dy);
                if (near.position != 0) return near;
            }
    return hit;
}

}  // namespace

void pressOnCourse(Session& s, Document& doc, const InputEvent& ev)
{
    const UnitPoint at = courseUnitAt(s, ev.x, ev.y);
    const ElementHit hit = pickAt(s, at);
    if (ev.shift) {
        toggleSelected(s, hit.position);
        return;
    }
    if (hit.position == 0) {
        selectByRectangle(s, at);
        return;
    }
    if (!isSelected(s, hit.position)) selectOnly(s, hit.position);
    const DragTarget target{hit.position, hit.end};
    // A click without a drag on one of several selected records selects it
    // alone, as a click anywhere else does.
    if (!dragSelection(s, doc, target, at)) selectOnly(s, hit.position);
}

}  // namespace qxl
