// The value line's note.
#include "editor/app/value_note.h"

#include "editor/views/layout.h"
#include "toolkit/graphics.h"

namespace qxl {

// Draws a pending note once: clearing it makes the next call return before touching the colour.
void showValueNote(Session& s)
{
    if (s.valueNote.empty()) return;
    setcolor(LIGHTGREEN);
    outtextxy(VALUE_X, valueY(), s.valueNote.c_str());
    s.valueNote.clear();
}

}  // namespace qxl
