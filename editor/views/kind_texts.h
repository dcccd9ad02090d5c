// What the editor writes of each kind of record, one row per kind: its line
// in the element list, the line below it (a start screen's friction), and
// the name a question calls it by.  The element list, the selection's value
// line and the paste's question read the row; qxltool lists courses with it
// too, so it lives with the drawing and names nothing of the commands (their
// side of a kind is commands/kind_table.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "editor/text/msgid.h"
#include "model/element.h"
#include "model/slope.h"

namespace qxl {

// Room for every kind's list line with any 16-bit slot values (the longest,
// the start plate's with five six-character numbers, is under 100 bytes of
// UTF-8), and for the line below one.
constexpr std::size_t LIST_LINE_SIZE = 160;

struct KindTexts {
    std::int16_t id;
    // Formats the record's list line into `out` (cut to `size`), a wall
    // judged against `slope`; returns whether it is an invalid wall (a red
    // line).
    bool (*line)(const element* e, CourseSlope slope, char* out, std::size_t size);
    // Formats the line below the record's, in its colour; returns false, and
    // leaves `out` alone, when it has none.  Null for a kind that never has one.
    bool (*lineBelow)(const element* e, char* out, std::size_t size);
    // What the paste's question calls a record of a kind a course holds one
    // of ("en startplatta"); null for a kind no such question names.
    const Msgid* oneName;
};

// The row of kind `id`; null for a kind no course of ours holds (a foreign
// file's).
const KindTexts* kindTexts(int id);

// The list line of `e` into `out`: its kind's, or for a kind without a row
// its id and all seven slots.  Returns whether it is an invalid wall.
bool formatListLine(const element* e, CourseSlope slope, char* out, std::size_t size);

// The line below the list line of `e` into `out`; false when it has none.
bool formatLineBelow(const element* e, char* out, std::size_t size);

}  // namespace qxl
