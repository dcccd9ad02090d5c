// The clipboard of course records and pasting into a course.
#include "model/clipboard.h"

#include <algorithm>
#include <utility>

#include "model/course_list.h"
#include "model/element_kinds.h"

namespace qxl {

namespace {

bool contains(const std::vector<std::int16_t>& kinds, std::int16_t id)
{
    return std::find(kinds.begin(), kinds.end(), id) != kinds.end();
}

// The first record of each single kind in a course, found in one walk, so
// that a paste of many records looks none up again.
class SingleKinds {
public:
    explicit SingleKinds(element* course)
    {
        int position = 1;
        for (element* e = course; e != nullptr; e = e->pNext, position++) note(e, position);
    }
    // The record of kind `id` and its position; position 0 when none.
    std::pair<element*, int> find(int id) const
    {
        for (const Entry& k : kinds_)
            if (k.id == id) return {k.record, k.position};
        return {nullptr, 0};
    }
    // `e` at `position` is in the course now; the first of its kind counts.
    void note(element* e, int position)
    {
        if (!isSingleKind(e->id) || find(e->id).second != 0) return;
        kinds_.push_back({e->id, e, position});
    }

private:
    struct Entry {
        std::int16_t id;
        element* record;
        int position;
    };
    std::vector<Entry> kinds_;  // at most one per single kind
};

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
    const ElementKind* kind = elementKind(id);
    return kind != nullptr && kind->onePerCourse;
}

void Clipboard::copy(const element* course, const std::vector<int>& positions)
{
    records_.clear();
    // One walk of the list with the positions in order: linear in the course
    // and the selection together.
    std::vector<int> wanted = positions;
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    std::size_t next = 0;
    int position = 1;
    for (const element* e = course; e != nullptr && next < wanted.size(); e = e->pNext, position++) {
        while (next < wanted.size() && wanted[next] < position) next++;
        if (next == wanted.size() || wanted[next] != position || position < 2) continue;
        element copy = *e;
        copy.pNext = nullptr;
        records_.push_back(copy);
    }
}

std::vector<std::int16_t> kindsAlreadyThere(const element* course, const std::vector<element>& records)
{
    const SingleKinds there(const_cast<element*>(course));  // only read
    std::vector<std::int16_t> kinds;
    for (const element& r : records)
        if (isSingleKind(r.id) && !contains(kinds, r.id) && there.find(r.id).second > 1) kinds.push_back(r.id);
    return kinds;
}

std::vector<int> pasteRecords(element* course, const std::vector<element>& records,
                              const std::vector<std::int16_t>& replace, UnitOffset shift, MoveBounds bounds)
{
    std::vector<int> pasted;
    std::vector<std::int16_t> replaced;
    SingleKinds there(course);
    element* last = lastElement(course);
    int count = countElements(course);
    for (const element& r : records) {
        element placed = onCourse(r, bounds);
        const auto existing = isSingleKind(r.id) ? there.find(r.id) : std::pair<element*, int>{nullptr, 0};
        if (existing.second > 1) {
            if (!contains(replace, r.id)) continue;
            std::copy(placed.coords, placed.coords + ELEMENT_SLOTS, existing.first->coords);
            if (!contains(replaced, r.id)) {
                replaced.push_back(r.id);
                pasted.push_back(existing.second);
            }
            continue;
        }
        last = appendElement(last, r.id);
        std::copy(placed.coords, placed.coords + ELEMENT_SLOTS, last->coords);
        pasted.push_back(++count);
        there.note(last, count);
    }
    std::sort(pasted.begin(), pasted.end());
    // Shifted as one, as a move of them would be.
    moveElements(course, pasted, shift.dx, shift.dy, bounds);
    return pasted;
}

}  // namespace qxl
