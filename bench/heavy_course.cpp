// The benchmark courses, built the same in every run.
#include "bench/heavy_course.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "editor/views/layout.h"
#include "model/course_list.h"
#include "model/records.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// A fixed pseudo-random sequence, so every run draws the same course.
struct Lcg {
    std::uint32_t state;
    int next(int bound)
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(bound));
    }
};

int clampTo(int v, int lo, int hi)
{
    return v < lo ? lo : v > hi ? hi : v;
}

// A record of kind `id` appended after `last`, the course's last record.
element* add(element* last, std::int16_t id, std::initializer_list<int> coords)
{
    element* e = appendElement(last, id);
    int i = 0;
    for (int v : coords) e->coords[i++] = static_cast<std::int16_t>(v);
    return e;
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
    s.originX = (MaxX - s.zoom * width) / 2;
    s.originY = (MaxY / 2 + s.zoom * height) / 2;
    element* base = newElement();
    baseExtraWidth(*base) = static_cast<std::int16_t>(width - MIN_COURSE_WIDTH);
    baseExtraHeight(*base) = static_cast<std::int16_t>(height - MIN_COURSE_HEIGHT);
    b.project.clear();
    b.project.setCourse(1, base);
    s.pBas = base;

    element* last = base;
    last = add(last, ID_SLOPE, {width / 3, height / 4, width / 3, height / 2, height / 4});
    last = add(last, ID_STARTPLATE, {1, width / 6, height / 2, 0, 0, 10, 10});
    last = add(last, ID_HOLE, {0, 0, 0, width / 2, height / 2});
    last = add(last, ID_STARTSCREEN, {0, 0, 970, 850, 45});

    Lcg rng{12345};
    const int longest = (width > height ? width : height) / 2;
    element* lastWall = nullptr;
    for (int i = 0; i < shape.walls; i++) {
        int x1 = rng.next(width + 1), y1 = rng.next(height + 1);
        double angle = rng.next(360) * 3.141592654 / 180;
        int length = 2 + rng.next(longest);
        int x2 = clampTo(x1 + static_cast<int>(length * std::cos(angle)), 0, width);
        int y2 = clampTo(y1 + static_cast<int>(length * std::sin(angle)), 0, height);
        last = lastWall = add(last, ID_WALL, {x1, y1, x2, y2, rng.next(4) == 0, rng.next(4) == 0});
    }
    return lastWall;
}

}  // namespace qxl
