// The kinds of record a course holds, one row each: what the model knows of
// a kind besides its fields (records.h): its figure and handles, the points
// a move shifts, the points a rectangle and the course's border
// judge it by, how a mirror turns it, whether a course holds at most one of
// it (which a paste asks about), and how it ranks under the pointer.
// Everything that asks about a kind's place on the course reads its row.
#pragma once

#include <cstdint>

#include "model/element.h"

namespace qxl {

struct CourseSlope;
struct ElementShape;
struct ShapeHandles;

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

// Which way a mirror turns a selection over: left and right change places,
// or top and bottom.
enum class MirrorAxis { LeftRight, TopBottom };

struct ElementKind {
    std::int16_t id;
    // The shape: the segments of its drawing, which the course view draws
    // and hit testing measures (elementShape), and where a selected one
    // shows its handles (shapeHandles); model/kind_figures.h.
    void (*figure)(ElementShape& s, const element& e, CourseSlope slope);
    void (*handles)(ShapeHandles& h, const element& e, CourseSlope slope);
    // The move rule: the slots a move shifts (a start plate by its ball, a
    // wall by both ends, a slope and a start screen by their corner).
    int (*movedPoints)(element& e, PointSlots out[MAX_KIND_POINTS]);
    // The points a rectangle selects it by: the moved points, and for a
    // slope and a start screen the far corner of their figure too (a
    // slope's drawn lifted by its height).
    int (*judgedPoints)(const element& e, CoursePoint out[MAX_KIND_POINTS]);
    // The points the course's border judges it by: it lies outside the
    // course when one of them does.  Where it stands: a slope by the
    // corners of its ground, without the height its figure is lifted by.
    // None for the base, which is the course, and for the start screen,
    // whose whole display is judged against the course on its own.
    int (*borderPoints)(const element& e, CoursePoint out[MAX_KIND_POINTS]);
    // The mirror rule: turns the figure into its own mirror image within
    // the units it covers along the axis (a wall's ends change places, a
    // start plate turns), after which the mirror moves it to the mirrored
    // place.  Returns true when the figure cannot be mirrored and is only
    // moved (a slope left to right: its ground rises towards +x, the only
    // way the game has it).  Null for the base, which no mirror turns.
    bool (*mirrorInPlace)(element& e, MirrorAxis axis);
    // The clipboard rule: a course holds at most one, so a paste that
    // brings one asks before it replaces the course's own.
    bool onePerCourse;
    HitRank rank;
};

// The row of kind `id`; null for a kind no course of ours holds (a foreign
// file's), which nothing moves, selects or hits.
const ElementKind* elementKind(int id);

}  // namespace qxl
