// How long a full repaint takes: drawEditorScreen(view, pBas) plus drawCourseView(view, cur),
// as after every arrow key while an element is placed.  The floor is what any
// frame costs: clearing the raster and converting it for the window.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "bench/heavy_course.h"
#include "editor/document/course_cursor.h"
#include "editor/views/course_view.h"
#include "editor/views/element_list.h"
#include "editor/document/session.h"
#include "model/records.h"
#include "toolkit/graphics.h"
#include "toolkit/raster_convert.h"

namespace qxl {

namespace {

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
        drawEditorScreen(courseView(s), s.pBas);
        drawCourseView(courseView(s), cur);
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
        drawEditorScreen(courseView(s), s.pBas);
        benchmark::ClobberMemory();
    }
}

void viewOnly(benchmark::State& state, const CourseShape& shape)
{
    Bench b;
    element* cur = buildCourse(b, shape);
    const Session& s = b.session;
    for (auto _ : state) {
        drawCourseView(courseView(s), cur);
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
