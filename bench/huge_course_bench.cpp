// Time against the number of records of one course: a course far beyond what
// the export accepts (10^4 to 10^5 walls, as a foreign or generated file may
// hold) drawn as qxltool render draws it, and checked as the export and
// qxltool info check it.  Every part must stay linear in the records, so ten
// times the walls must cost about ten times the time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "export/export_check.h"
#include "export/project_problems.h"
#include "bench/fixed_random.h"
#include "bench/slot_records.h"
#include "model/course_list.h"
#include "model/project.h"
#include "model/records.h"
#include "tool/course_render.h"
#include "tool/index_image.h"
#include "tool/project_problems.h"

namespace qxl {

namespace {

constexpr int COURSE_DX = 400, COURSE_DY = 240;  // a 494 x 302 course

// Course 1: base, start plate, hole, `walls` walls, then the slope.  The
// walls come from a fixed pseudo-random sequence; every third lies in the
// slope, one in a hundred has exactly one end on it, and about one end in
// four is marked.  Courses 2 to 18
// are minimal, so that the export check runs over the whole project.
void buildHugeProject(Project& project, int walls)
{
    element* base = plateAndHoleCourse(COURSE_DX, COURSE_DY, 480, 290);
    element* last = lastElement(base);
    FixedRandom random{4711};
    auto next = [&random](int range) { return random.next(range); };
    for (int w = 0; w < walls; w++) {
        bool inSlope = w % 3 == 0;
        int x0 = inSlope ? 300 : 0, y0 = inSlope ? 100 : 0, xs = inSlope ? 150 : 290, ys = inSlope ? 100 : 300;
        int x1 = x0 + next(xs + 1), y1 = y0 + next(ys + 1);
        int x2 = x0 + next(xs + 1), y2 = y0 + next(ys + 1);
        if (w % 100 == 50) x2 = 10;  // end 2 off the slope
        last = appendSlots(last, ID_WALL, {x1, y1, x2, y2, next(4) == 0, next(4) == 0});
    }
    // Last in the list, as when it was placed after the walls: a lookup that
    // searches for it walks every wall.
    appendSlots(last, ID_SLOPE, {300, 100, 150, 100, 60});
    project.setCourse(1, base);
    fillMinimalCourses(project, 2);
}

// qxltool render: the editor's element list and course view of the course.
void BM_HugeCourseRender(benchmark::State& state)
{
    Project project;
    buildHugeProject(project, static_cast<int>(state.range(0)));
    startHeadlessGraphics();
    IndexImage picture;
    std::string error;
    for (auto _ : state)
        if (!renderCourse(project, 1, &picture, &error)) return state.SkipWithError(error.c_str());
}

// The export's checks, then everything qxltool info looks for: each wall
// classified, the course's export text written and read back.
void BM_HugeCourseCheck(benchmark::State& state)
{
    Project project;
    buildHugeProject(project, static_cast<int>(state.range(0)));
    ProjectProblems problems;
    std::string error;
    for (auto _ : state) {
        if (checkExport(project).refusal != ExportRefusal::InvalidWall) return state.SkipWithError("no refusal found");
        if (!findProjectProblems(project, &problems, &error)) return state.SkipWithError(error.c_str());
    }
    state.counters["refusals"] = static_cast<double>(problems.refusals.size());
}

// The one list of problems alone: what the menu bar's hint line counts at
// every wait and F3 lists.
void BM_HugeCourseProblemList(benchmark::State& state)
{
    Project project;
    buildHugeProject(project, static_cast<int>(state.range(0)));
    std::size_t problems = 0;
    for (auto _ : state) {
        problems = findProblems(project).size();
        benchmark::DoNotOptimize(problems);
    }
    state.counters["problems"] = static_cast<double>(problems);
}

void configure(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->Arg(10000)->Arg(20000)->Arg(40000)->Arg(100000);
}

}  // namespace

BENCHMARK(BM_HugeCourseRender)->Apply(configure);
BENCHMARK(BM_HugeCourseCheck)->Apply(configure);
BENCHMARK(BM_HugeCourseProblemList)->Apply(configure)->Arg(250);

}  // namespace qxl
