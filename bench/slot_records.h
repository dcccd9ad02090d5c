// Records made from a list of slot values, for the benchmarks' hand-built
// courses.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "model/element.h"

namespace qxl {

// Appends a record of kind `id` after `last`, its slots taken in order from
// `slots` (at most seven; the rest stay zero), and returns it.  The record
// belongs to the list `last` is in.
element* appendSlots(element* last, std::int16_t id, std::initializer_list<int> slots);

}  // namespace qxl
