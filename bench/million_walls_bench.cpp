// The editor on a course of a million walls (a foreign or generated file far
// beyond what the export takes): an arrow key on a selected wall and Ctrl+A,
// Ctrl+C, each as the main loop runs it (the change through the document,
// its undo step and saved state, the repaint, the menu bar's problem count),
// and the memory the editor holds for such a project.  The targets: an arrow
// key within 0.5 s, Ctrl+A Ctrl+C within 1 s, and at most 300 MB.
//   qxl_bench --benchmark_filter=MillionWalls   (each on its own for the peak)
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdint>

#include "bench/fixed_random.h"
#include "bench/slot_records.h"
#include "editor/direct/direct_edit.h"
#include "editor/direct/selection_line.h"
#include "editor/document/course_cursor.h"
#include "editor/document/document.h"
#include "editor/document/session.h"
#include "editor/views/course_view.h"
#include "editor/views/element_list.h"
#include "editor/views/hint_line.h"
#include "model/course_list.h"
#include "model/project.h"
#include "model/records.h"
#include "toolkit/graphics.h"
#include "toolkit/graphics_start.h"
#include "toolkit/input_event.h"

namespace qxl {

namespace {

constexpr int WALLS = 1000000;

// Course 1: a 494 x 302 course, start plate, hole and a million walls on
// it from a fixed pseudo-random sequence, each reaching at most `reach`
// units from its start in x (and in y as far as the height allows);
// courses 2 to 18 minimal.
void buildMillionWalls(Project& project, int reach)
{
    element* base = plateAndHoleCourse(400, 240, 480, 290);
    element* last = lastElement(base);
    FixedRandom random{4711};
    auto next = [&random](int range) { return random.next(range); };
    for (int w = 0; w < WALLS; w++) {
        const int reachY = reach < 289 ? reach : 289;
        const int x = next(480 - reach), y = next(290 - reachY);
        last = appendSlots(last, ID_WALL, {x, y, x + next(reach + 1), y + next(reachY + 1)});
    }
    project.setCourse(1, base);
    fillMinimalCourses(project, 2);
}

// The editor's two objects with the project opened, course 1 shown.
struct Editor {
    Document doc;
    Session s;
    DirectEdit direct;
    explicit Editor(int reach)
    {
        startGraphics();
        doc.begin([reach](Edit& e) { buildMillionWalls(e.project(), reach); });
        s.course = 1;
        viewCourse(s, doc.project());
    }
    // One turn of the main loop: the event, then the repaint and the menu
    // bar's hint line with its problem count.
    void turn(const InputEvent& ev)
    {
        runDirectEdit(direct, s, doc, ev);
        drawEditorScreen(courseView(s), s.pBas);
        drawCourseView(courseView(s), nullptr);
        if (!s.selection.empty()) drawEditorScreen(courseView(s), s.pBas, s.selection.back());
        drawSelectionLine(s);
        drawHintLine(static_cast<int>(doc.problems().size()));
    }
};

double peakMegabytes()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// Argument: how far a wall reaches (16: short walls, 479: across the
// course, where drawing a million of them is most of the time).
void BM_MillionWallsArrowKey(benchmark::State& state)
{
    Editor e(static_cast<int>(state.range(0)));
    e.s.selection = {5};
    const InputEvent right = keyEvent(KEY_EXTENDED, SCAN_RIGHT);
    const InputEvent left = keyEvent(KEY_EXTENDED, SCAN_LEFT);
    bool toRight = true;
    for (auto _ : state) {
        e.turn(toRight ? right : left);
        toRight = !toRight;
    }
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["problems"] = static_cast<double>(e.doc.problems().size());
}
BENCHMARK(BM_MillionWallsArrowKey)->Unit(benchmark::kMillisecond)->Iterations(6)->Arg(16)->Arg(479);

void BM_MillionWallsSelectAllAndCopy(benchmark::State& state)
{
    Editor e(static_cast<int>(state.range(0)));
    const InputEvent all = keyEvent('a', 0, false, true), copy = keyEvent('c', 0, false, true);
    for (auto _ : state) {
        e.turn(all);
        e.turn(copy);
    }
    state.counters["copied"] = static_cast<double>(e.direct.clipboard.records().size());
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_MillionWallsSelectAllAndCopy)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(16)->Arg(479);

}  // namespace

}  // namespace qxl
