// What an event means to the element list's selection in "Ändra element"
// and "Ta bort element": a keystroke as it is, or the pointer turned into
// one.
#pragma once

#include "editor/document/session.h"
#include "toolkit/input_event.h"

namespace qxl {

enum class ListMove {
    None,  // nothing for the selection
    Key,   // the keystroke in `code` and `scan`, `steps` times
    Jump,  // the highlight goes to `entry`
};

struct ListInput {
    ListMove move = ListMove::None;
    int code = 0, scan = 0;
    int steps = 0;
    int entry = 0;
};

// The selection runs over entries first..count of the session's current
// course with `entry` highlighted and the list window drawn from
// `firstShown` (drawEditorScreen).  A keystroke is itself; a left click on another
// entry in that range jumps there, on the highlighted one it is Enter; a
// right click is Esc; a wheel step is Up (away from the user) or Down, the
// turns that go round the whole range left out.  Everything else is None.
ListInput listInputOf(const Session& s, const InputEvent& ev, int entry, int first, int count, int firstShown);

}  // namespace qxl
