// The maximal project of the benchmarks.
#include "bench/maximal_project.h"

#include <cstdint>

#include "bench/slot_records.h"
#include "model/course_list.h"
#include "model/records.h"

namespace qxl {

// Links the records of one course onto its base, and fills a project with one such list per
// course. The number n sets both the start plate's first slot, n % 4, and the seed, so courses
// differ yet repeat in every run.
element* maximalCourse(int n)
{
    element* base = newElement();
    base->id = ID_BASE;
    baseExtraWidth(*base) = 400;
    baseExtraHeight(*base) = 240;
    element* last = appendSlots(base, ID_STARTPLATE, {n % 4, 20, 20, 0, 0, 10, 10});
    last = appendSlots(last, ID_HOLE, {0, 0, 0, 480, 290});
    last = appendSlots(last, ID_STARTSCREEN, {10, 10, 970, 850, 45});
    last = appendSlots(last, ID_SLOPE, {300, 100, 150, 100, 60});
    unsigned seed = 12345u + static_cast<unsigned>(n);
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
    };
    // The count fills the limit exactly: 82 * 3 + 2 = 248 wall records, plus 7 before them, make
    // 255.
    for (int w = 0; w < 83; w++) {
        bool inSlope = w % 3 == 0;
        int x0 = inSlope ? 300 : 0, y0 = inSlope ? 100 : 0, xs = inSlope ? 150 : 290, ys = inSlope ? 100 : 300;
        int x1 = x0 + next(xs + 1), y1 = y0 + next(ys + 1);
        int x2 = x0 + next(xs + 1), y2 = y0 + next(ys + 1);
        // Overwriting after the four draws leaves the sequence undisturbed, and the copied value
        // stays in range.
        if (w % 8 == 0) y2 = y1;
        if (w % 8 == 4) x2 = x1;
        last = appendSlots(last, ID_WALL, {x1, y1, x2, y2, 1, w < 82 ? 1 : 0});
    }
    return base;
}

void buildMaximalProject(Project& project)
{
    for (int n = 1; n <= MAX_COURSES; n++) project.setCourse(n, maximalCourse(n));
}

}  // namespace qxl
