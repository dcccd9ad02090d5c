// Building courses for tests directly in a project, record by record.
#pragma once

#include <cstdint>
#include <vector>

#include "model/element.h"
#include "model/project.h"

namespace qxl {

// A record to append: its kind and its first slots (the rest stay 0).
struct Rec {
    std::int16_t id;
    std::vector<std::int16_t> coords;
};

// Builds a list of a base record (size excess dx, dy over 94 x 62) followed
// by `records`, and returns its head.  The caller owns it (freeList).
element* buildCourse(int dx, int dy, const std::vector<Rec>& records = {});

// Appends a record to the list from `course` and returns it.
element* appendTo(element* course, const Rec& record);

// Fills courses 1..count of `project` with a minimal complete course each
// (base, start plate, hole) and empties the later ones.
void buildMinimalProject(Project& project, int count = 18);

}  // namespace qxl
