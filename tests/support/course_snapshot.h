// Projects as plain values, so that tests can build projects from a
// description and compare whole projects (every course, record and slot).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/project.h"

namespace qxl {

// One record: id then coords[0..6].
using RecordValues = std::array<std::int16_t, 1 + ELEMENT_SLOTS>;
// Courses 1..n, each its records in list order; empty slots are left out at
// the end (a table never has gaps).
using ProjectValues = std::vector<std::vector<RecordValues>>;

// The values of `project`, up to its last course.  Also records the courses
// after a gap, so a gap shows in a comparison.
ProjectValues snapshot(const Project& project);

// Replaces every course of *out with the lists of `values`.
void buildTable(const ProjectValues& values, Project* out);

// The records of a list, as values.
std::vector<RecordValues> courseValues(const element* head);

}  // namespace qxl
