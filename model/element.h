// element: one record of a course list, and the kind codes it can carry.
#pragma once

#include <cstdint>
#include <iterator>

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
// Every kind above, once, in code order: what each layer's table of kinds
// is checked against (model/kind_rows.h), so that a kind listed here without
// its row in every table does not compile.
constexpr std::int16_t ELEMENT_KIND_IDS[] = {ID_BASE, ID_STARTPLATE, ID_HOLE, ID_WALL, ID_SLOPE, ID_STARTSCREEN};
constexpr int ELEMENT_KIND_COUNT = static_cast<int>(std::size(ELEMENT_KIND_IDS));

// The place of kind `id` in ELEMENT_KIND_IDS; -1 for a code no course of
// ours holds (a foreign file's).
constexpr int kindIndex(int id)
{
    for (int i = 0; i < ELEMENT_KIND_COUNT; i++)
        if (ELEMENT_KIND_IDS[i] == id) return i;
    return -1;
}

constexpr bool kindsListedOnce()
{
    for (int i = 0; i < ELEMENT_KIND_COUNT; i++)
        if (kindIndex(ELEMENT_KIND_IDS[i]) != i) return false;
    return true;
}
static_assert(kindsListedOnce(), "each kind code is listed once");

// The calculator's display in course units: what the start screen shows of
// the course at once.
constexpr int CALC_SCREEN_W = 94;
constexpr int CALC_SCREEN_H = 62;
// The smallest course is the size of the calculator's start screen; the base
// record stores the excess over it.
constexpr int MIN_COURSE_WIDTH = CALC_SCREEN_W;
constexpr int MIN_COURSE_HEIGHT = CALC_SCREEN_H;
// The largest course the size question takes: the screen's width less the
// frame (MaxX - 4) by half its height less the frame (MaxY / 2 - 4); a
// larger one cannot be shown whole.
constexpr int MAX_COURSE_WIDTH = 1018;
constexpr int MAX_COURSE_HEIGHT = 379;

// One record of a course.  What each slot of coords[] means depends on the
// kind; model/records.h names them.  Slots a kind does not use keep whatever
// they hold and are saved as they are.
struct element {
    std::int16_t id;
    std::int16_t coords[7];
    element* pNext;
};

constexpr int ELEMENT_SLOTS = 7;

}  // namespace qxl
