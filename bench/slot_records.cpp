// Records made from a list of slot values, and the benchmarks' hand-built
// courses.
#include "bench/slot_records.h"

#include "model/course_list.h"
#include "model/records.h"

namespace qxl {

element* appendSlots(element* last, std::int16_t id, std::initializer_list<int> slots)
{
    element* e = appendElement(last, id);
    int i = 0;
    for (int v : slots) {
        // Values beyond the last slot are dropped, not written past the array.
        if (i == ELEMENT_SLOTS) break;
        e->coords[i++] = static_cast<std::int16_t>(v);
    }
    return e;
}

element* plateAndHoleCourse(int extraWidth, int extraHeight, int holeX, int holeY)
{
    element* base = newElement();
    baseExtraWidth(*base) = static_cast<std::int16_t>(extraWidth);
    baseExtraHeight(*base) = static_cast<std::int16_t>(extraHeight);
    // The inner call runs first, so the plate follows the base and the hole ends the list, where
    // callers append walls.
    appendSlots(appendSlots(base, ID_STARTPLATE, {0, 20, 20, 0, 0, 10, 10}), ID_HOLE, {0, 0, 0, holeX, holeY});
    return base;
}

void fillMinimalCourses(Project& project, int from)
{
    // Each course gets a list of its own, since the project takes ownership; a `from` above
    // MAX_COURSES changes nothing.
    for (int n = from; n <= MAX_COURSES; n++) project.setCourse(n, plateAndHoleCourse(0, 0, 80, 50));
}

}  // namespace qxl
