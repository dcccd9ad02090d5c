// What showing a frame costs in a real window: converting the raster,
// sending it to the display and presenting it, through each frame path
// (frame_path.h).  Needs a display: run under Xvfb (docs/performance.md has
// the command).  CPU time is that of the whole process, so the threads of a
// software OpenGL count too; the X server's own work does not.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "bench/heavy_course.h"
#include "editor/views/course_view.h"
#include "editor/direct/direct_edit.h"
#include "editor/document/course_cursor.h"
#include "editor/direct/selection_line.h"
#include "model/course_list.h"
#include "model/element_move.h"
#include "toolkit/frame_path.h"
#include "toolkit/graphics.h"
#include "toolkit/sdl_frame_presenter.h"

namespace qxl {

namespace {

// A window of `scale` times the raster with the given path, for one case.
class BenchWindow {
public:
    BenchWindow(benchmark::State& state, const char* path, int scale)
    {
        setenv(RENDERER_ENV, path, 1);
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_Init(SDL_INIT_VIDEO) != 0) {
            state.SkipWithError((std::string("no display: ") + SDL_GetError()).c_str());
            return;
        }
        window_ = SDL_CreateWindow("qxl_frame_bench", 0, 0, SCREEN_W * scale, SCREEN_H * scale, 0);
        if (window_ == nullptr || !presenter.open(window_)) {
            state.SkipWithError((std::string("no window: ") + SDL_GetError()).c_str());
            return;
        }
        ok_ = true;
        pump();
        presenter.show();
    }
    ~BenchWindow()
    {
        presenter.close();
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        unsetenv(RENDERER_ENV);
    }
    bool ok() const { return ok_; }
    // The window's events are not the benchmark's; they are dropped so that
    // the queue does not grow.
    static void pump()
    {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    SdlFramePresenter presenter;

private:
    SDL_Window* window_ = nullptr;
    bool ok_ = false;
};

// Every frame whole: what a first frame, an exposure or a resize costs, and
// what every key cost before frames sent only their changed rows.
void frameWhole(benchmark::State& state, const char* path, int scale)
{
    Bench b;
    element* wall = buildCourse(b, HEAVY_ZOOM_1);
    drawCourseView(courseView(b.session), wall);
    BenchWindow w(state, path, scale);
    if (!w.ok()) return;
    for (auto _ : state) {
        w.presenter.invalidate();
        w.presenter.show();
        BenchWindow::pump();
    }
}

// One arrow key while a wall end is placed on the heavy course: the course
// view drawn again with the end one unit further, then the frame shown.
// `keyDrawOnly` is the drawing alone, to take away.
void frameKey(benchmark::State& state, const char* path, int scale)
{
    Bench b;
    element* wall = buildCourse(b, HEAVY_ZOOM_1);
    const Session& s = b.session;
    drawCourseView(courseView(s), wall);
    BenchWindow w(state, path, scale);
    if (!w.ok()) return;
    int step = 1;
    for (auto _ : state) {
        wall->coords[0] = static_cast<std::int16_t>(wall->coords[0] + step);
        step = -step;
        drawCourseView(courseView(s), wall);
        w.presenter.show();
        BenchWindow::pump();
    }
}

void keyDrawOnly(benchmark::State& state)
{
    Bench b;
    element* wall = buildCourse(b, HEAVY_ZOOM_1);
    const Session& s = b.session;
    int step = 1;
    for (auto _ : state) {
        wall->coords[0] = static_cast<std::int16_t>(wall->coords[0] + step);
        step = -step;
        drawCourseView(courseView(s), wall);
        benchmark::ClobberMemory();
    }
}

// One pointer motion while the selection is dragged on the heavy course: the
// selected records moved one unit, the course view drawn again with them
// highlighted, the value line written, then the frame shown.  `everything`
// drags every record whose points all lie off the border (121 of the 254),
// so that each motion moves them all, otherwise the last wall alone.
void frameDrag(benchmark::State& state, const char* path, int scale, bool everything)
{
    Bench b;
    buildCourse(b, HEAVY_ZOOM_1);
    Session& s = b.session;
    if (everything)
        s.selection = elementsInside(s.pBas, 1, 1, s.courseWidth - 1, s.courseHeight - 1);
    else
        s.selection = {countElements(s.pBas)};
    state.counters["selected"] = static_cast<double>(s.selection.size());
    drawCourseView(courseView(s), nullptr);
    BenchWindow w(state, path, scale);
    if (!w.ok()) return;
    long step = 1;
    for (auto _ : state) {
        UnitOffset moved = moveElements(b.project.course(s.course), s.selection, step, step, courseBounds(s));
        step = -step;
        drawCourseView(courseView(s), nullptr);
        showPointValue(s, moved.dx, moved.dy);
        w.presenter.show();
        BenchWindow::pump();
    }
}

void configure(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->Repetitions(5)->ReportAggregatesOnly(true);
}

}  // namespace

BENCHMARK(keyDrawOnly)->Apply(configure);
BENCHMARK_CAPTURE(frameDrag, one_wall_surface_1x, "surface", 1, false)->Apply(configure);
BENCHMARK_CAPTURE(frameDrag, everything_surface_1x, "surface", 1, true)->Apply(configure);
BENCHMARK_CAPTURE(frameDrag, one_wall_surface_2x, "surface", 2, false)->Apply(configure);
BENCHMARK_CAPTURE(frameDrag, one_wall_renderer_1x, "renderer", 1, false)->Apply(configure);
BENCHMARK_CAPTURE(frameKey, surface_1x, "surface", 1)->Apply(configure);
BENCHMARK_CAPTURE(frameKey, surface_2x, "surface", 2)->Apply(configure);
BENCHMARK_CAPTURE(frameKey, renderer_1x, "renderer", 1)->Apply(configure);
BENCHMARK_CAPTURE(frameKey, renderer_2x, "renderer", 2)->Apply(configure);
BENCHMARK_CAPTURE(frameWhole, surface_1x, "surface", 1)->Apply(configure);
BENCHMARK_CAPTURE(frameWhole, surface_2x, "surface", 2)->Apply(configure);
BENCHMARK_CAPTURE(frameWhole, renderer_1x, "renderer", 1)->Apply(configure);
BENCHMARK_CAPTURE(frameWhole, renderer_2x, "renderer", 2)->Apply(configure);

}  // namespace qxl
