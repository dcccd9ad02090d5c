// The check every layer's table of kinds makes: one row for each kind of
// ELEMENT_KIND_IDS, so that a kind added there without its row in a table
// stops the build at that table.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/element.h"

namespace qxl {

// Whether `rows` (each with an `id`) holds one row for every kind, each
// kind once, in any order: for a table whose order is its own (the
// export's record order).
template <typename Row, std::size_t N>
constexpr bool oneRowPerKind(const Row (&rows)[N])
{
    if (static_cast<int>(N) != ELEMENT_KIND_COUNT) return false;
    for (std::int16_t id : ELEMENT_KIND_IDS) {
        int found = 0;
        for (const Row& row : rows) found += row.id == id ? 1 : 0;
        if (found != 1) return false;
    }
    return true;
}

// Whether `rows` holds the kinds in the order of ELEMENT_KIND_IDS, one row
// each, so that `rows[kindIndex(id)]` is the row of kind `id`.
template <typename Row, std::size_t N>
constexpr bool rowsInKindOrder(const Row (&rows)[N])
{
    if (static_cast<int>(N) != ELEMENT_KIND_COUNT) return false;
    for (int i = 0; i < ELEMENT_KIND_COUNT; i++)
        if (rows[i].id != ELEMENT_KIND_IDS[i]) return false;
    return true;
}

// The row of kind `id` in a table checked by rowsInKindOrder; null for a
// code no course of ours holds.
template <typename Row, std::size_t N>
constexpr const Row* rowOfKind(const Row (&rows)[N], int id)
{
    const int i = kindIndex(id);
    return i < 0 ? nullptr : &rows[i];
}

}  // namespace qxl
