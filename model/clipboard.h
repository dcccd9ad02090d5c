// The clipboard of course records: copies of records taken from one course
// and pasted into any course.  A course holds at most one start plate, one
// hole, one slope and one start-screen record; pasting one of these where
// the course has one either replaces it or leaves it out, as the caller
// decides.
#pragma once

#include <cstdint>
#include <vector>

#include "model/element.h"
#include "model/element_move.h"

namespace qxl {

// Whether a course holds at most one record of kind `id`.
bool isSingleKind(int id);

class Clipboard {
public:
    // Replaces the contents with copies of the records at `positions`
    // (1-based in the list from `course`, list order; the base record and
    // positions out of the list are passed over).
    void copy(const element* course, const std::vector<int>& positions);

    bool empty() const { return records_.empty(); }
    // The copies, in the order they were taken; their links are null.
    const std::vector<element>& records() const { return records_; }

private:
    std::vector<element> records_;
};

// The single kinds among `records` that the list from `course` already
// holds, each once, in the order of `records`.  Reads only.
std::vector<std::int16_t> kindsAlreadyThere(const element* course, const std::vector<element>& records);

// Pastes copies of `records` into the list from `course` (never null) with
// every point kept on the course (keepOnCourse), then moves them together by
// `shift` as moveElements does.
// A record of a single kind the course already holds (or that this paste has
// just put there) replaces that record's slots in place when its kind is in
// `replace`, and is left out otherwise; every other record is appended at
// the end.  Returns the positions (1-based, ascending) of the records pasted
// or replaced.
std::vector<int> pasteRecords(element* course, const std::vector<element>& records,
                              const std::vector<std::int16_t>& replace, UnitOffset shift, MoveBounds bounds);

}  // namespace qxl
