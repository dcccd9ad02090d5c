// The benchmark courses, built the same in every run.
#include "bench/heavy_course.h"

#include <cmath>
#include <cstdint>

#include "bench/fixed_random.h"
#include "bench/slot_records.h"
#include "editor/views/layout.h"
#include "model/course_list.h"
#include "model/records.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

int clampTo(int v, int lo, int hi)
{
    return v < lo ? lo : v > hi ? hi : v;
}

}  // namespace

element* buildCourse(Bench& b, const CourseShape& shape)
{
    Session& s = b.session;
    s = Session{};
    s.course = 1;
    const int width = shape.width, height = shape.height;
    s.courseWidth = width;
    s.courseHeight = height;
    s.zoom = shape.zoom;
    // Equal margins left and right; the y origin lies half the scaled height past MaxY / 4.
    s.originX = (MaxX - s.zoom * width) / 2;
    s.originY = (MaxY / 2 + s.zoom * height) / 2;
    element* base = newElement();
    // The base record holds only the excess over the minimum size: 1018 wide with a minimum of 94
    // stores 924.
    baseExtraWidth(*base) = static_cast<std::int16_t>(width - MIN_COURSE_WIDTH);
    baseExtraHeight(*base) = static_cast<std::int16_t>(height - MIN_COURSE_HEIGHT);
    b.project.clear();
    b.project.setCourse(1, base);
    s.pBas = base;

    element* last = base;
    last = appendSlots(last, ID_SLOPE, {width / 3, height / 4, width / 3, height / 2, height / 4});
    last = appendSlots(last, ID_STARTPLATE, {1, width / 6, height / 2, 0, 0, 10, 10});
    last = appendSlots(last, ID_HOLE, {0, 0, 0, width / 2, height / 2});
    last = appendSlots(last, ID_STARTSCREEN, {0, 0, 970, 850, 45});

    // The seed and the order of the draws fix the walls: one draw more or fewer changes the walls
    // after it.
    FixedRandom rng{12345};
    // Half the longer side: 1018 x 379 gives 509, so lengths run from 2 to 510.
    const int longest = (width > height ? width : height) / 2;
    element* lastWall = nullptr;
    for (int i = 0; i < shape.walls; i++) {
        int x1 = rng.next(width + 1), y1 = rng.next(height + 1);
        double angle = rng.next(360) * 3.141592654 / 180;
        int length = 2 + rng.next(longest);
        // Clamping keeps end 2 on the course, shortening or turning the wall: x1 1000, length 100,
        // angle 0 ends at 1018.
        int x2 = clampTo(x1 + static_cast<int>(length * std::cos(angle)), 0, width);
        int y2 = clampTo(y1 + static_cast<int>(length * std::sin(angle)), 0, height);
        last = lastWall = appendSlots(last, ID_WALL, {x1, y1, x2, y2, rng.next(4) == 0, rng.next(4) == 0});
    }
    // Null when the shape asks for no walls.
    return lastWall;
}

}  // namespace qxl
