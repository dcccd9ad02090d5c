// How long a full repaint takes: drawBasic(pBas) plus drawLevel(pBas, cur),
// as after every arrow key while an element is placed.  The floor is what any
// frame costs: clearing the raster and converting it for the window.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "editor/course_view.h"
#include "editor/editor_globals.h"
#include "editor/element_list.h"
#include "model/course_table.h"
#include "toolkit/graphics.h"
#include "toolkit/raster_convert.h"

namespace qxl {

namespace {

struct CourseShape {
    int width, height, zoom, walls;
};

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

// Course 1 of the given shape, centred as the editor centres it, with a
// slope, a start plate, a hole, a start screen and `walls` walls of assorted
// directions and lengths (some on the slope, some with one end on it, some
// with end points).  Returns the last wall, the record under edit.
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

// Course units the walls cover: a wall of n steps fills n + 1 units.
long wallUnits()
{
    long units = 0;
    for (const element* e = pBas; e != nullptr; e = e->pNext) {
        if (e->id != ID_WALL) continue;
        long dx = std::labs(e->coords[2] - e->coords[0]), dy = std::labs(e->coords[3] - e->coords[1]);
        units += (dx > dy ? dx : dy) + 1;
    }
    return units;
}

void repaint(benchmark::State& state, const CourseShape& shape)
{
    element* cur = buildCourse(shape);
    state.counters["wall_units"] = static_cast<double>(wallUnits());
    for (auto _ : state) {
        drawBasic(pBas);
        drawLevel(pBas, cur);
        benchmark::DoNotOptimize(screenPixels);
        benchmark::ClobberMemory();
    }
    freeAllLevels();
}

// The two parts of a repaint on their own, to see where the time goes.
void listOnly(benchmark::State& state, const CourseShape& shape)
{
    buildCourse(shape);
    for (auto _ : state) {
        drawBasic(pBas);
        benchmark::ClobberMemory();
    }
    freeAllLevels();
}

void viewOnly(benchmark::State& state, const CourseShape& shape)
{
    element* cur = buildCourse(shape);
    for (auto _ : state) {
        drawLevel(pBas, cur);
        benchmark::ClobberMemory();
    }
    freeAllLevels();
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
