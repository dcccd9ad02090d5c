// The clipboard of course records and pasting into a course.
#include "model/clipboard.h"

#include <algorithm>

#include "model/course_list.h"

namespace qxl {

namespace {

bool contains(const std::vector<std::int16_t>& kinds, std::int16_t id)
{
    return std::find(kinds.begin(), kinds.end(), id) != kinds.end();
}

// The position (1-based) of the first record of kind `id`, or 0.
int positionOf(const element* course, int id)
{
    int position = 1;
    for (const element* e = course; e != nullptr; e = e->pNext, position++)
        if (e->id == id) return position;
    return 0;
}

// Copies the record and clears its link, so the copy never points into the list it came from, then
// lets keepOnCourse adjust the copy. The clipboard's own record stays as it was taken.
element onCourse(const element& record, MoveBounds bounds)
{
    element placed = record;
    placed.pNext = nullptr;
    keepOnCourse(placed, bounds);
    return placed;
}

}  // namespace

bool isSingleKind(int id)
{
    return id == ID_STARTPLATE || id == ID_HOLE || id == ID_SLOPE || id == ID_STARTSCREEN;
}

// The old contents go first, so a selection that matches nothing, or only the base record at
// position 1, leaves the clipboard empty. Walking the course rather than `positions` gives list
// order and takes a repeated position once.
void Clipboard::copy(const element* course, const std::vector<int>& positions)
{
    records_.clear();
    int position = 1;
    for (const element* e = course; e != nullptr; e = e->pNext, position++) {
        if (position < 2 || std::find(positions.begin(), positions.end(), position) == positions.end()) continue;
        element copy = *e;
        copy.pNext = nullptr;
        records_.push_back(copy);
    }
}

std::vector<std::int16_t> kindsAlreadyThere(const element* course, const std::vector<element>& records)
{
    std::vector<std::int16_t> kinds;
    for (const element& r : records)
        if (isSingleKind(r.id) && !contains(kinds, r.id) && positionOf(course, r.id) > 1) kinds.push_back(r.id);
    return kinds;
}

std::vector<int> pasteRecords(element* course, const std::vector<element>& records,
                              const std::vector<std::int16_t>& replace, UnitOffset shift, MoveBounds bounds)
{
    std::vector<int> pasted;
    element* last = lastElement(course);
    int count = countElements(course);
    for (const element& r : records) {
        element placed = onCourse(r, bounds);
        // Looked up afresh for each record, so it also finds what this paste appended. With 3
        // records and no hole in the course, two holes in `records` work out so: the first is
        // appended at position 4, the second finds 4 and overwrites its slots if ID_HOLE is in
        // `replace`, else is skipped. Position 4 is listed once either way.
        int existing = isSingleKind(r.id) ? positionOf(course, r.id) : 0;
        if (existing > 1) {
            if (!contains(replace, r.id)) continue;
            element* target = findNo(course, existing);
            // Only the slots are overwritten; the target keeps its link and its place in the list,
            // so positions already collected stay valid.
            std::copy(placed.coords, placed.coords + ELEMENT_SLOTS, target->coords);
            if (!std::count(pasted.begin(), pasted.end(), existing)) pasted.push_back(existing);
            continue;
        }
        last = appendElement(last, r.id);
        std::copy(placed.coords, placed.coords + ELEMENT_SLOTS, last->coords);
        pasted.push_back(++count);
    }
    std::sort(pasted.begin(), pasted.end());
    // Shifted as one, as a move of them would be.
    moveElements(course, pasted, shift.dx, shift.dy, bounds);
    return pasted;
}

}  // namespace qxl
