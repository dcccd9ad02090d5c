// What one pan or zoom step of the large view costs: the course redrawn over
// the whole picture at the new place, with its grid, as the large view does
// after each pointer motion of a middle drag or each Ctrl+wheel step.  On
// the heavy course (1018 x 379, 250 walls) at 4x and at its fit.
#include <benchmark/benchmark.h>

#include "bench/heavy_course.h"
#include "editor/document/course_cursor.h"
#include "editor/views/course_view.h"
#include "editor/views/large_place.h"
#include "editor/document/session.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

void show(Session& s, const LargePlace& p)
{
    s.zoom = p.zoom;
    s.originX = static_cast<int>(p.originX);
    s.originY = static_cast<int>(p.originY);
}

// A middle drag: each motion pans by a few pixels, back and forth, and the
// course is redrawn.
void panStep(benchmark::State& state, int zoom, bool grid)
{
    Bench b;
    buildCourse(b, HEAVY_ZOOM_1);
    Session& s = b.session;
    s.largeView = true;
    s.largeGrid = grid;
    const int w = s.courseWidth, h = s.courseHeight;
    LargePlace p = zoomAbout(fitPlace(w, h), zoom, LARGE_VIEW_W / 2, LARGE_VIEW_H / 2, w, h);
    long step = 7;
    for (auto _ : state) {
        p = panBy(p, step, step / 2, w, h);
        step = -step;
        show(s, p);
        drawCourseView(courseView(s), nullptr);
        benchmark::DoNotOptimize(screenPixels);
        benchmark::ClobberMemory();
    }
}

// Ctrl+wheel: a step in and a step out about one point, each redrawn.
void zoomStep(benchmark::State& state, int zoom)
{
    Bench b;
    buildCourse(b, HEAVY_ZOOM_1);
    Session& s = b.session;
    s.largeView = true;
    const int w = s.courseWidth, h = s.courseHeight;
    LargePlace p = zoomAbout(fitPlace(w, h), zoom, LARGE_VIEW_W / 2, LARGE_VIEW_H / 2, w, h);
    bool in = true;
    for (auto _ : state) {
        p = zoomAbout(p, nextZoom(p.zoom, in), 400, 300, w, h);
        in = !in;
        show(s, p);
        drawCourseView(courseView(s), nullptr);
        benchmark::DoNotOptimize(screenPixels);
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK_CAPTURE(panStep, heavy_at_4x, 4, true)->Unit(benchmark::kMicrosecond);
// The same without the grid (G), to see what the grid's dots cost.
BENCHMARK_CAPTURE(panStep, heavy_at_4x_no_grid, 4, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(panStep, heavy_at_1x, 1, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(panStep, heavy_at_16x, 16, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(zoomStep, heavy_4x_and_6x, 4)->Unit(benchmark::kMicrosecond);

}  // namespace qxl
