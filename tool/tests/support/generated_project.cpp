// A small deterministic generator of complete projects.
#include "tool/tests/support/generated_project.h"

#include <algorithm>
#include <cstdint>

#include "model/course_list.h"
#include "tests/support/course_builder.h"

namespace qxl {

namespace {

// Draws every course of a project from a single seed. One Random goes by reference from
// buildGeneratedProject through generatedCourse to wall, and each draw advances its state, so an
// added or removed draw changes everything generated after it. Each range is built from values
// drawn earlier, which keeps later records inside the course and the slope.
struct Random {
    unsigned state;
    // A number from lo to hi, both included.
    int between(int lo, int hi)
    {
        // The product wraps around, as unsigned arithmetic does. The low 8 bits are dropped
        // because they repeat quickly in such a generator. With seed 0 the state becomes 12345,
        // 12345 >> 8 is 48, and between(94, 400) gives 142. hi must not be below lo.
        state = state * 1103515245u + 12345u;
        return lo + static_cast<int>((state >> 8) % static_cast<unsigned>(hi - lo + 1));
    }
    bool chance(int percent) { return between(1, 100) <= percent; }
};

Rec wall(int x1, int y1, int x2, int y2, Random& r)
{
    return {ID_WALL, {static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1), static_cast<std::int16_t>(x2),
                      static_cast<std::int16_t>(y2), static_cast<std::int16_t>(r.chance(30)),
                      static_cast<std::int16_t>(r.chance(30))}};
}

element* generatedCourse(Random& r)
{
    // The lower bounds keep w - 94 and h - 62 from going negative, both for the start screen and
    // for buildCourse below.
    int w = r.between(94, 400), h = r.between(62, 300);
    std::vector<Rec> records;
    records.push_back({ID_STARTPLATE,
                       {static_cast<std::int16_t>(r.between(0, 3)), static_cast<std::int16_t>(r.between(0, w)),
                        static_cast<std::int16_t>(r.between(0, h)), 0, 0, static_cast<std::int16_t>(r.between(0, 120)),
                        static_cast<std::int16_t>(r.between(0, 120))}});
    records.push_back({ID_HOLE, {0, 0, 0, static_cast<std::int16_t>(r.between(0, w)),
                                 static_cast<std::int16_t>(r.between(0, h))}});
    if (r.chance(70)) {
        // Energies up to 99.9 %: 100.0 % does not fit its byte.
        auto setting = [&r](int hi) { return static_cast<std::int16_t>(r.chance(50) ? -1 : r.between(0, hi)); };
        records.push_back({ID_STARTSCREEN, {static_cast<std::int16_t>(r.between(0, w - 94)),
                                            static_cast<std::int16_t>(r.between(0, h - 62)), setting(999),
                                            setting(999), setting(359)}});
    }
    // The slope takes the right part of the course; walls beside it stay
    // left of it, so that no wall has exactly one end on it.
    int slopeX = w;
    if (r.chance(60)) {
        // At least 20 units stay free to the right, so the range for the length, which starts at
        // 10, is never empty.
        slopeX = r.between(w / 2, w - 20);
        // Length, width and height are bytes in the calculator's record.
        int length = r.between(10, std::min(w - slopeX, 200)), width = r.between(10, std::min(h, 200));
        int y0 = r.between(0, h - width);
        records.push_back({ID_SLOPE, {static_cast<std::int16_t>(slopeX), static_cast<std::int16_t>(y0),
                                      static_cast<std::int16_t>(length), static_cast<std::int16_t>(width),
                                      static_cast<std::int16_t>(r.between(0, 120))}});
        // Both ends are drawn within the slope's rectangle.
        for (int k = r.between(0, 4); k > 0; k--)
            records.push_back(wall(r.between(slopeX, slopeX + length), r.between(y0, y0 + width),
                                   r.between(slopeX, slopeX + length), r.between(y0, y0 + width), r));
    }
    for (int k = r.between(0, 12); k > 0; k--) {
        int x1 = r.between(0, slopeX - 1), y1 = r.between(0, h);
        int x2 = r.between(0, slopeX - 1), y2 = r.between(0, h);
        // Random ends seldom line up, so some walls are made axis-parallel on purpose.
        if (r.chance(15)) y2 = y1;
        if (r.chance(15)) x2 = x1;
        records.push_back(wall(x1, y1, x2, y2, r));
    }
    return buildCourse(w - 94, h - 62, records);
}

}  // namespace

void buildGeneratedProject(Project& project, unsigned seed)
{
    Random r{seed};
    for (int n = 1; n <= MAX_COURSES; n++) project.setCourse(n, generatedCourse(r));
}

}  // namespace qxl
