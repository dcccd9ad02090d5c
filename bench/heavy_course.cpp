// The benchmark courses, built the same in every run.
#include "bench/heavy_course.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "editor/editor_globals.h"
#include "model/course_table.h"
#include "toolkit/graphics.h"

namespace {

// The editor's 1024 x 768 screen.
constexpr int BENCH_MAX_X = SCREEN_W - 2;
constexpr int BENCH_MAX_Y = SCREEN_H - 2;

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

element* add(std::int16_t id, std::initializer_list<int> coords)
{
    element* e = appendElement(id);
    int i = 0;
    for (int v : coords) e->coords[i++] = static_cast<std::int16_t>(v);
    return e;
}

}  // namespace

element* buildCourse(const CourseShape& s)
{
    freeAllLevels();
    MaxX = BENCH_MAX_X;
    MaxY = BENCH_MAX_Y;
    level = 1;
    banX = s.width;
    banY = s.height;
    PXL = s.zoom;
    winX = (MaxX - PXL * banX) / 2;
    winY = (MaxY / 2 + PXL * banY) / 2;
    element* base = newElement();
    base->coords[0] = static_cast<std::int16_t>(banX - MIN_BAN_X);
    base->coords[1] = static_cast<std::int16_t>(banY - MIN_BAN_Y);
    pLevels[0] = pBas = pCur = base;

    add(ID_SLOPE, {banX / 3, banY / 4, banX / 3, banY / 2, banY / 4});
    add(ID_STARTPLATE, {1, banX / 6, banY / 2, 0, 0, 10, 10});
    add(ID_HOLE, {0, 0, 0, banX / 2, banY / 2});
    add(ID_STARTSCREEN, {0, 0, 970, 850, 45});

    Lcg rng{12345};
    const int longest = (banX > banY ? banX : banY) / 2;
    element* last = nullptr;
    for (int i = 0; i < s.walls; i++) {
        int x1 = rng.next(banX + 1), y1 = rng.next(banY + 1);
        double angle = rng.next(360) * 3.141592654 / 180;
        int length = 2 + rng.next(longest);
        int x2 = clampTo(x1 + static_cast<int>(length * std::cos(angle)), 0, banX);
        int y2 = clampTo(y1 + static_cast<int>(length * std::sin(angle)), 0, banY);
        last = add(ID_WALL, {x1, y1, x2, y2, rng.next(4) == 0, rng.next(4) == 0});
    }
    return last;
}

