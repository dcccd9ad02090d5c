// What the large view remembers while the editor runs: the zoom and
// position of each course it has shown, so that coming back to a course
// shows it as it was left.
#pragma once

#include <array>

#include "editor/views/large_place.h"
#include "model/project.h"

namespace qxl {

class LargeViewMemory {
public:
    // The place course `course` is shown at: the one kept for it, else the
    // fit of a course of width x height; in either case kept in limits for
    // that size (the size may have changed since).  Reads only.
    LargePlace placeFor(int course, int width, int height) const;

    // Keeps `p` for `course` (1..MAX_COURSES; any other number is passed
    // over).
    void keep(int course, const LargePlace& p);

private:
    std::array<LargePlace, MAX_COURSES + 1> places_{};
    std::array<bool, MAX_COURSES + 1> kept_{};
};

}  // namespace qxl
