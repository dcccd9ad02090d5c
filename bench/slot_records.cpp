// Records made from a list of slot values.
#include "bench/slot_records.h"

#include "model/course_list.h"

namespace qxl {

element* appendSlots(element* last, std::int16_t id, std::initializer_list<int> slots)
{
    element* e = appendElement(last, id);
    int i = 0;
    for (int v : slots) {
        if (i == ELEMENT_SLOTS) break;
        e->coords[i++] = static_cast<std::int16_t>(v);
    }
    return e;
}

}  // namespace qxl
