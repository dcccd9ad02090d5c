// Direct editing at the menu bar: keys and what they change.  The pointer's
// presses and drags are in direct_drag.cpp.
#include "editor/direct/direct_edit.h"
#include "editor/document/course_cursor.h"

#include <cstdio>
#include <functional>
#include <utility>

#include "editor/direct/direct_drag.h"
#include "editor/direct/direct_keys.h"
#include "editor/views/kind_texts.h"
#include "editor/views/layout.h"
#include "editor/direct/pointer_steps.h"
#include "editor/direct/selection.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "editor/dialogs/yes_no_keys.h"
#include "model/course_list.h"
#include "model/element_move.h"
#include "toolkit/prompts.h"

namespace qxl {

namespace {

// Ctrl+D puts the copy this far up and to the right.
constexpr long DUPLICATE_SHIFT = 5;

// What the paste's question calls a record of kind `id` (kind_texts.h).
const char* kindName(int id)
{
    const KindTexts* k = kindTexts(id);
    return k != nullptr && k->oneName != nullptr ? tr(*k->oneName) : "";
}

void deleteSelection(Session& s, element* course)
{
    removePositions(course, s.selection);
    s.selection.clear();
}

// Asks for each single kind the clipboard brings that the course has
// whether to replace it; returns the kinds to replace.
std::vector<std::int16_t> askReplacements(const Session& s, const std::vector<element>& records)
{
    std::vector<std::int16_t> replace;
    for (std::int16_t id : kindsAlreadyThere(s.pBas, records)) {
        char question[160];
        std::snprintf(question, sizeof question, tr(TXT_PASTE_REPLACE), kindName(id));
        if (askYesNo(s.hooks, yesNoKeys(), PROMPT_X, promptY(), question)) replace.push_back(id);
    }
    return replace;
}

void paste(Session& s, element* course, const Clipboard& clip, UnitOffset shift)
{
    if (clip.empty() || course == nullptr) return;
    const std::vector<std::int16_t> replace = askReplacements(s, clip.records());
    s.selection = pasteRecords(course, clip.records(), replace, shift, courseBounds(s));
}

void duplicate(Session& s, element* course)
{
    Clipboard copy;
    copy.copy(course, sortedSelection(s));
    paste(s, course, copy, {DUPLICATE_SHIFT, DUPLICATE_SHIFT});
}

// H and V: the selection mirrored about its middle; the value line says
// when a slope kept the way it rises.
void mirror(Session& s, element* course, MirrorAxis axis)
{
    if (mirrorElements(course, s.selection, axis)) s.valueNote = tr(TXT_MIRROR_SLOPE_KEPT);
}

// An arrow: the selection moves by one unit (ten with Shift), as a change
// merged with the run's others, so that the run undoes as one.
void arrowMove(DirectEdit& d, Session& s, Document& doc, const InputEvent& ev)
{
    long dx, dy;
    arrowStep(ev, &dx, &dy);
    if (d.arrowRun == 0 || d.runSelection != s.selection) {
        d.arrowRun = ++d.runsStarted;
        d.runSelection = s.selection;
    }
    doc.change(s, [&](Edit& e) { moveElements(e.project().course(s.course), s.selection, dx, dy, courseBounds(s)); },
               ChangeOptions{d.arrowRun});
}

// A change to the current course's records, which only the change's Edit
// gives writable.
void change(Session& s, Document& doc, const std::function<void(element* course)>& f)
{
    doc.change(s, [&](Edit& e) { f(e.project().course(s.course)); });
}

void runKey(DirectEdit& d, Session& s, Document& doc, DirectKey key, const InputEvent& ev)
{
    if (key == DirectKey::Move) {
        arrowMove(d, s, doc, ev);
        return;
    }
    d.breakRun();
    doc.breakMerge();
    // With nothing selected there is nothing to copy, cut or duplicate, and
    // the clipboard keeps what it holds.
    const bool none = s.selection.empty();
    if (none && (key == DirectKey::Copy || key == DirectKey::Cut || key == DirectKey::Duplicate)) return;
    switch (key) {
    case DirectKey::Clear: s.selection.clear(); break;
    case DirectKey::Next: stepSelection(s, true); break;
    case DirectKey::Previous: stepSelection(s, false); break;
    case DirectKey::All: selectAll(s); break;
    case DirectKey::Copy: d.clipboard.copy(s.pBas, sortedSelection(s)); break;
    case DirectKey::Delete: change(s, doc, [&](element* course) { deleteSelection(s, course); }); break;
    case DirectKey::Cut:
        d.clipboard.copy(s.pBas, sortedSelection(s));
        change(s, doc, [&](element* course) { deleteSelection(s, course); });
        break;
    case DirectKey::Paste: change(s, doc, [&](element* course) { paste(s, course, d.clipboard, {}); }); break;
    case DirectKey::Duplicate: change(s, doc, [&](element* course) { duplicate(s, course); }); break;
    case DirectKey::MirrorLeftRight: change(s, doc, [&](element* course) { mirror(s, course, MirrorAxis::LeftRight); }); break;
    case DirectKey::MirrorTopBottom: change(s, doc, [&](element* course) { mirror(s, course, MirrorAxis::TopBottom); }); break;
    case DirectKey::Move:
    case DirectKey::None: break;
    }
}

}  // namespace

bool takesDirectEvent(const Session& s, const InputEvent& ev)
{
    if (s.pBas == nullptr) return false;
    if (ev.kind == InputKind::PointerPress)
        return ev.button == PointerButton::Left && rectContains(courseViewArea(), ev.x, ev.y);
    return directKeyOf(ev, !s.selection.empty()) != DirectKey::None;
}

void runDirectEdit(DirectEdit& d, Session& s, Document& doc, const InputEvent& ev)
{
    if (ev.kind == InputKind::PointerPress) {
        d.breakRun();
        doc.breakMerge();
        pressOnCourse(s, doc, ev);
        return;
    }
    runKey(d, s, doc, directKeyOf(ev, !s.selection.empty()), ev);
}

}  // namespace qxl
