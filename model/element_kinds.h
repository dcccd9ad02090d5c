// The kinds of record a course holds, one row each: what the model knows of
// a kind besides its fields (records.h) and its figure (element_shape.h):
// the points a move shifts and the points a rectangle or the course's
// border judges it by, whether a course holds at most one of it (which a
// paste asks about), and how it ranks under the pointer.  Everything in the
// model that asks about a kind reads its row.
#pragma once

#include <cstdint>

#include "model/element.h"

namespace qxl {

// A point of the course in units.
struct CoursePoint {
    long x = 0;
    long y = 0;
};

// A placed point of a record: the two slots that hold it.
struct PointSlots {
    std::int16_t* x;
    std::int16_t* y;
};

// The most points a kind is moved or judged by.
constexpr int MAX_KIND_POINTS = 2;

// What is under the pointer first, when several records are: a lower rank
// wins (a wall's end before any wall, ...).  RANK_NONE is never hit.
enum HitRank : int {
    RANK_WALL_END,
    RANK_WALL,
    RANK_HOLE,
    RANK_STARTPLATE,
    RANK_SLOPE,
    RANK_STARTSCREEN,
    RANK_NONE,
};

struct ElementKind {
    std::int16_t id;
    // The move rule: the slots a move shifts (a start plate by its ball, a
    // wall by both ends, a slope and a start screen by their corner).
    int (*movedPoints)(element& e, PointSlots out[MAX_KIND_POINTS]);
    // The points a rectangle selects it by and the border keeps on the
    // course: the moved points, and for a slope and a start screen their
    // far corner too.
    int (*judgedPoints)(const element& e, CoursePoint out[MAX_KIND_POINTS]);
    // The clipboard rule: a course holds at most one, so a paste that
    // brings one asks before it replaces the course's own.
    bool onePerCourse;
    HitRank rank;
};

// The row of kind `id`; null for a kind no course of ours holds (a foreign
// file's), which nothing moves, selects or hits.
const ElementKind* elementKind(int id);

}  // namespace qxl
