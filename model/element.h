// element: one record of a course list, and the kind codes it can carry.
#pragma once

#include <cstdint>

namespace qxl {

// Kind codes.  They are stored in project files, so they never change.
enum : std::int16_t {
    ID_BASE = 0,
    ID_STARTPLATE = 1,
    ID_HOLE = 2,
    ID_WALL = 3,
    ID_SLOPE = 4,
    ID_STARTSCREEN = 13,
};

// The smallest course is the size of the calculator's start screen; the base
// record stores the excess over it.
constexpr int MIN_BAN_X = 94;
constexpr int MIN_BAN_Y = 62;

// One record of a course.  Meaning of coords[] by kind:
//   ID_BASE        [0] width - 94, [1] height - 62
//   ID_STARTPLATE  [0] direction 0..3 (quarter turns ccw from +x),
//                  [1],[2] ball x, y, [5] side 1 length, [6] side 2 length
//   ID_HOLE        [3],[4] x, y
//   ID_WALL        [0],[1] end 1, [2],[3] end 2, [4],[5] end-point flags
//   ID_SLOPE       [0],[1] fixed corner, [2] length, [3] width, [4] height
//   ID_STARTSCREEN [0],[1] lower-left corner, [2] rolling and [3] bounce
//                  energy in tenths of a percent, [4] ball angle; -1 = standard
// Slots a kind does not use keep whatever they hold and are saved as they are.
struct element {
    std::int16_t id;
    std::int16_t coords[7];
    element* pNext;
};

constexpr int ELEMENT_SLOTS = 7;

}  // namespace qxl
