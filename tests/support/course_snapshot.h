// Course tables as plain values, so that tests can build projects from a
// description and compare whole projects (every course, record and slot).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/course_table.h"

namespace qxl {

// One record: id then coords[0..6].
using RecordValues = std::array<std::int16_t, 1 + ELEMENT_SLOTS>;
// Courses 1..n, each its records in list order; empty slots are left out at
// the end (a table never has gaps).
using ProjectValues = std::vector<std::vector<RecordValues>>;

// The values of `table`, up to its first empty slot.  Also records the
// courses after a gap, so a gap shows in a comparison.
ProjectValues snapshot(element* const table[MAX_LEVELS]);

// Allocates the lists of `project` into `table` (all 18 entries written;
// the caller owns the records).
void buildTable(const ProjectValues& project, element* table[MAX_LEVELS]);

// The records of a list, as values.
std::vector<RecordValues> courseValues(const element* head);

}  // namespace qxl
