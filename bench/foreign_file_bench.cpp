// What a foreign project file of a million walls in one course costs in the
// editor: each step key redraws the course view and the element list, each
// finished command is one document change (the project serialized and
// compared, an undo step kept, the recovery file written), and an undo puts
// a snapshot back.  The counters give the bytes one undo step holds and how
// many steps the history keeps within its byte bound.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/fixed_random.h"
#include "bench/slot_records.h"
#include "editor/views/course_view.h"
#include "editor/document/document.h"
#include "editor/app/editor_main.h"
#include "editor/views/element_list.h"
#include "editor/document/session.h"
#include "model/course_list.h"
#include "model/project.h"
#include "model/records.h"

namespace qxl {

namespace {

constexpr int MILLION = 1000000;

// Course 1: base 494 x 302, start plate, hole, `walls` walls from a fixed
// pseudo-random sequence, the slope last.
void buildForeignCourse(Project& project, int walls)
{
    element* base = plateAndHoleCourse(400, 240, 480, 290);
    element* last = lastElement(base);
    FixedRandom random{4711};
    auto next = [&random](int range) { return random.next(range); };
    for (int w = 0; w < walls; w++)
        last = appendSlots(last, ID_WALL, {next(290), next(300), next(290), next(300), 0, 0});
    appendSlots(last, ID_SLOPE, {300, 100, 150, 100, 60});
    project.setCourse(1, base);
}

CourseView viewOf(const Project& project)
{
    CourseView v;
    v.courseWidth = 494, v.courseHeight = 302, v.zoom = 1, v.first = project.course(1);
    return v;
}

// A step key inside a command: the course view and the element list drawn
// again, as every step redraws them.
void BM_ForeignFileStepKey(benchmark::State& state)
{
    Project project;
    buildForeignCourse(project, static_cast<int>(state.range(0)));
    Initialize();  // the headless screen, as qxltool draws on it
    for (auto _ : state) {
        drawEditorScreen(viewOf(project), project.course(1), 0);
        drawCourseView(viewOf(project), nullptr);
    }
}

// A private recovery directory for the document, removed afterwards.
struct RecoveryDir {
    std::string path;
    RecoveryDir()
    {
        char tmpl[] = "/tmp/qxl-bench-XXXXXX";
        path = ::mkdtemp(tmpl) != nullptr ? std::string(tmpl) + "/qxledit" : std::string();
    }
    ~RecoveryDir()
    {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(std::filesystem::path(path).parent_path(), ignored);
    }
};

// A finished command that moved one wall: the document serializes and
// compares the project, keeps the undo step and writes the recovery file.
void BM_ForeignFileCommand(benchmark::State& state)
{
    RecoveryDir dir;
    Document doc;
    Session session;
    std::string error;
    if (!doc.openRecovery(dir.path, &error)) return state.SkipWithError(error.c_str());
    const int walls = static_cast<int>(state.range(0));
    doc.begin([&](Edit& e) { buildForeignCourse(e.project(), walls); });
    int step = 0;
    for (auto _ : state)
        doc.change(session, [&](Edit& e) {
            element* wall = const_cast<element*>(e.project().course(1)->pNext->pNext->pNext);
            wallX1(*wall) = static_cast<std::int16_t>(++step % 200);
        });
    state.counters["bytes_per_step"] =
        static_cast<double>(doc.history().bytes()) / static_cast<double>(doc.history().undoSteps());
    state.counters["steps_kept"] = static_cast<double>(doc.history().undoSteps());
    state.counters["history_MB"] = static_cast<double>(doc.history().bytes()) / 1e6;
    doc.end();
}

// An undo and a redo of such a command.
void BM_ForeignFileUndoRedo(benchmark::State& state)
{
    Document doc;
    Session session;
    const int walls = static_cast<int>(state.range(0));
    doc.begin([&](Edit& e) { buildForeignCourse(e.project(), walls); });
    doc.change(session, [](Edit& e) {
        element* wall = const_cast<element*>(e.project().course(1)->pNext->pNext->pNext);
        wallX1(*wall) = 7;
    });
    for (auto _ : state) {
        doc.undo(session);
        doc.redo(session);
    }
    doc.end();
}

void configure(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->Arg(MILLION / 10)->Arg(MILLION)->Iterations(3);
}

}  // namespace

BENCHMARK(BM_ForeignFileStepKey)->Apply(configure);
BENCHMARK(BM_ForeignFileCommand)->Apply(configure)->Iterations(10);
BENCHMARK(BM_ForeignFileUndoRedo)->Apply(configure);

}  // namespace qxl
