// Pointer scripts for the headless backend: moves, clicks and wheel steps at
// raster points, and the raster points of the editor's targets (course
// units, menu titles and lines, element-list lines).
#pragma once

#include <vector>

#include "toolkit/input_event.h"

namespace qxl {

struct Spot {
    int x, y;
};

// A move to `at`, then a press and a release of `button` there.
std::vector<InputEvent> clickAt(Spot at, PointerButton button = PointerButton::Left);
// A move to `at` and a press of `button` there: the release is left for
// whatever waits next, as when a press ends the wait it came to.
std::vector<InputEvent> pressAt(Spot at, PointerButton button = PointerButton::Left);
InputEvent moveTo(Spot at);
InputEvent wheelAt(Spot at, int steps, bool shift = false);

// Appends every event to the headless script.
void pushAll(const std::vector<InputEvent>& events);
// a followed by b.
std::vector<InputEvent> operator+(std::vector<InputEvent> a, const std::vector<InputEvent>& b);

// The middle pixel of course unit (x, y) at the current zoom and view
// position of session() (the block's top-left pixel is (originX + zoom x,
// originY - zoom y)).
Spot unitSpot(long x, long y);
// A point on the text of menu m's (1..3) title, and on line n (from 1) of
// the open menu.
Spot titleSpot(int m);
Spot menuLineSpot(int m, int n);
// A point on the text of screen line j (from 0) of the element list.
Spot listLineSpot(int j);
// A point in the prompt area, on no target, also not inside any open menu.
Spot promptSpot();

}  // namespace qxl
