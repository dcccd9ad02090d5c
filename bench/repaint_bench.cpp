// How long a full repaint takes: drawBasic(s, pBas) plus drawLevel(s, pBas, cur),
// as after every arrow key while an element is placed.  The floor is what any
// frame costs: clearing the raster and converting it for the window.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "editor/course_view.h"
#include "editor/element_list.h"
#include "editor/layout.h"
#include "editor/session.h"
#include "model/course_list.h"
#include "model/project.h"
#include "model/records.h"
#include "toolkit/graphics.h"
#include "toolkit/raster_convert.h"

namespace qxl {

namespace {

struct CourseShape {
    int width, height, zoom, walls;
};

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

// The course being drawn and the session that shows it.
struct Bench {
    Project project;
    Session session;
};

element* add(Session& s, std::int16_t id, std::initializer_list<int> coords)
{
    element* e = appendRecord(s, id);
    int i = 0;
    for (int v : coords) e->coords[i++] = static_cast<std::int16_t>(v);
    return e;
}

// Course 1 of the given shape, centred as the editor centres it, with a
// slope, a start plate, a hole, a start screen and `walls` walls of assorted
// directions and lengths (some on the slope, some with one end on it, some
// with end points).  Returns the last wall, the record under edit.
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
    s.pBas = s.pCur = base;

    add(s, ID_SLOPE, {width / 3, height / 4, width / 3, height / 2, height / 4});
    add(s, ID_STARTPLATE, {1, width / 6, height / 2, 0, 0, 10, 10});
    add(s, ID_HOLE, {0, 0, 0, width / 2, height / 2});
    add(s, ID_STARTSCREEN, {0, 0, 970, 850, 45});

    Lcg rng{12345};
    const int longest = (width > height ? width : height) / 2;
    element* last = nullptr;
    for (int i = 0; i < shape.walls; i++) {
        int x1 = rng.next(width + 1), y1 = rng.next(height + 1);
        double angle = rng.next(360) * 3.141592654 / 180;
        int length = 2 + rng.next(longest);
        int x2 = clampTo(x1 + static_cast<int>(length * std::cos(angle)), 0, width);
        int y2 = clampTo(y1 + static_cast<int>(length * std::sin(angle)), 0, height);
        last = add(s, ID_WALL, {x1, y1, x2, y2, rng.next(4) == 0, rng.next(4) == 0});
    }
    return last;
}

// Course units the walls cover: a wall of n steps fills n + 1 units.
long wallUnits(const Session& s)
{
    long units = 0;
    for (const element* e = s.pBas; e != nullptr; e = e->pNext) {
        if (e->id != ID_WALL) continue;
        long dx = std::labs(wallX2(*e) - wallX1(*e)), dy = std::labs(wallY2(*e) - wallY1(*e));
        units += (dx > dy ? dx : dy) + 1;
    }
    return units;
}

void repaint(benchmark::State& state, const CourseShape& shape)
{
    Bench b;
    element* cur = buildCourse(b, shape);
    const Session& s = b.session;
    state.counters["wall_units"] = static_cast<double>(wallUnits(s));
    for (auto _ : state) {
        drawBasic(s, s.pBas);
        drawLevel(s, s.pBas, cur);
        benchmark::DoNotOptimize(screenPixels);
        benchmark::ClobberMemory();
    }
}

// The two parts of a repaint on their own, to see where the time goes.
void listOnly(benchmark::State& state, const CourseShape& shape)
{
    Bench b;
    buildCourse(b, shape);
    const Session& s = b.session;
    for (auto _ : state) {
        drawBasic(s, s.pBas);
        benchmark::ClobberMemory();
    }
}

void viewOnly(benchmark::State& state, const CourseShape& shape)
{
    Bench b;
    element* cur = buildCourse(b, shape);
    const Session& s = b.session;
    for (auto _ : state) {
        drawLevel(s, s.pBas, cur);
        benchmark::ClobberMemory();
    }
}

void clearRaster(benchmark::State& state)
{
    for (auto _ : state) {
        cleardevice();
        benchmark::ClobberMemory();
    }
}

void convertRaster(benchmark::State& state)
{
    std::vector<std::uint32_t> window(static_cast<size_t>(SCREEN_W) * SCREEN_H);
    for (auto _ : state) {
        rasterToRgba(window.data(), SCREEN_W);
        benchmark::DoNotOptimize(window.data());
        benchmark::ClobberMemory();
    }
}

const CourseShape HEAVY_ZOOM_1 = {1018, 379, 1, 250};
const CourseShape HEAVY_ZOOM_4 = {239, 79, 4, 250};
const CourseShape TYPICAL = {200, 100, 3, 20};

void configure(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
}

}  // namespace

BENCHMARK(clearRaster)->Apply(configure);
BENCHMARK(convertRaster)->Apply(configure);
BENCHMARK_CAPTURE(repaint, heavy_1018x379_zoom1, HEAVY_ZOOM_1)->Apply(configure);
BENCHMARK_CAPTURE(repaint, heavy_239x79_zoom4, HEAVY_ZOOM_4)->Apply(configure);
BENCHMARK_CAPTURE(repaint, typical_200x100_zoom3, TYPICAL)->Apply(configure);
BENCHMARK_CAPTURE(listOnly, heavy_1018x379_zoom1, HEAVY_ZOOM_1)->Apply(configure);
BENCHMARK_CAPTURE(viewOnly, heavy_1018x379_zoom1, HEAVY_ZOOM_1)->Apply(configure);
BENCHMARK_CAPTURE(viewOnly, heavy_239x79_zoom4, HEAVY_ZOOM_4)->Apply(configure);
BENCHMARK_CAPTURE(listOnly, typical_200x100_zoom3, TYPICAL)->Apply(configure);
BENCHMARK_CAPTURE(viewOnly, typical_200x100_zoom3, TYPICAL)->Apply(configure);

}  // namespace qxl
