// Every pass over a course looks its slope up once, not once per wall, and
// nothing searches the whole course or selection for each record (a click,
// the problem list, a copy of everything): the cost of each pass grows with
// the number of walls, not with its square.
// The slope stands last, where a search per wall costs most.  The guard
// compares two sizes measured in the same run, never an absolute time: ten
// times the walls must cost about ten times as much (a search per wall
// would cost about a hundred times).  The small size is measured over as
// many separate courses as make up the large one, so that both passes walk
// the same amount of memory: one small course stays in the processor's
// cache where the large one cannot, which alone could triple the ratio.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "editor/views/course_view.h"
#include "editor/views/element_list.h"
#include "export/export_check.h"
#include "export/export_source.h"
#include "export/project_problems.h"
#include "model/clipboard.h"
#include "model/course_list.h"
#include "model/element_hit.h"
#include "model/project.h"
#include "model/records.h"
#include "model/slope.h"
#include "model/wall_kind.h"
#include "tests/support/course_builder.h"
#include "tests/support/editor_fixture.h"

namespace qxl {

namespace {

constexpr int SMALL = 10000, LARGE = 100000;
constexpr int SMALL_COPIES = LARGE / SMALL;
// Linear gives about 10; one search per wall about 100.
constexpr double MOST_RATIO = 35;
constexpr int REPEATS = 5;  // the fastest of these counts, so that a busy machine does not

// 18 minimal courses; course 1 gets `walls` walls, none on the slope, and
// then its slope as the last record.
void buildLongCourse(Project& project, int walls)
{
    buildMinimalProject(project, 18);
    element* last = const_cast<element*>(project.course(1));
    while (last->pNext != nullptr) last = last->pNext;
    for (int i = 0; i < walls; i++) {
        last = appendElement(last, ID_WALL);
        wallX1(*last) = static_cast<std::int16_t>(i % 60);
        wallY1(*last) = 50;
        wallX2(*last) = static_cast<std::int16_t>(i % 60 + 3);
        wallY2(*last) = 55;
    }
    last = appendElement(last, ID_SLOPE);
    slopeX(*last) = 70;
    slopeY(*last) = 5;
    slopeLength(*last) = 10;
    slopeWidth(*last) = 10;
    slopeHeight(*last) = 3;
}

// The processor time this thread has used, in seconds.  A pass is measured
// in it rather than by the clock on the wall: on a busy machine (the test
// suites run side by side) the thread waits for a core for as long as the
// scheduler likes, which says nothing about the work the pass does.
double threadSeconds()
{
#ifdef CLOCK_THREAD_CPUTIME_ID
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
#else
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
#endif
}

double fastestSeconds(const std::function<void()>& pass)
{
    double best = 1e30;
    for (int i = 0; i < REPEATS; i++) {
        const double start = threadSeconds();
        pass();
        best = std::min(best, threadSeconds() - start);
    }
    return best;
}

struct Pass {
    const char* name;
    std::function<void(const Project&)> run;
};

TEST(SlopeLookupComplexity, TenTimesTheWallsCostAboutTenTimesAsMuch)
{
    resetEditor();
    const Pass passes[] = {
        {"export check", [](const Project& p) { EXPECT_EQ(checkExport(p).refusal, ExportRefusal::TooManyRecords); }},
        {"export text",
         [](const Project& p) {
             std::string text;
             ExportFailure why{};
             EXPECT_TRUE(Export(p, &text, &why));
         }},
        {"wall kinds",
         [](const Project& p) {
             const CourseSlope slope = findSlope(p.course(1));
             int invalid = 0;
             for (const element* e = p.course(1); e != nullptr; e = e->pNext)
                 if (e->id == ID_WALL && classifyWall(e, slope) == WallKind::Invalid) invalid++;
             EXPECT_EQ(invalid, 0);
         }},
        {"course view",
         [](const Project& p) {
             CourseView v;
             v.courseWidth = 100, v.courseHeight = 70, v.zoom = 1, v.first = p.course(1);
             drawCourseView(v, nullptr);
         }},
        {"element list",
         [](const Project& p) {
             CourseView v;
             v.courseWidth = 100, v.courseHeight = 70, v.zoom = 1, v.first = p.course(1);
             drawEditorScreen(v, p.course(1), 0);
         }},
        // A click: every record's shape is tried, the slope found once.
        {"hit test", [](const Project& p) { EXPECT_EQ(hitElement(p.course(1), 90, 60).position, 0); }},
        // The problem list, as the menu bar counts it after a change.
        {"problem list",
         [](const Project& p) {
             const std::vector<Problem> problems = findProblems(p);
             ASSERT_FALSE(problems.empty());
             EXPECT_EQ(problems[0].kind, ProblemKind::TooManyRecords);
         }},
        // Ctrl+A, Ctrl+C: every record but the base copied, the selection
        // walked beside the list instead of searched for each record.
        {"copy everything",
         [](const Project& p) {
             std::vector<int> all;
             const int count = countElements(p.course(1));
             for (int n = 2; n <= count; n++) all.push_back(n);
             Clipboard clip;
             clip.copy(p.course(1), all);
             EXPECT_EQ(static_cast<int>(clip.records().size()), count - 1);
         }},
    };
    Project small[SMALL_COPIES], large;
    for (Project& p : small) buildLongCourse(p, SMALL);
    buildLongCourse(large, LARGE);
    for (const Pass& pass : passes) {
        // The time of one small pass, from the time of all the copies.
        double tSmall = fastestSeconds([&] {
                            for (const Project& p : small) pass.run(p);
                        }) /
                        SMALL_COPIES;
        double tLarge = fastestSeconds([&] { pass.run(large); });
        double ratio = tLarge / std::max(tSmall, 1e-9);
        EXPECT_LT(ratio, MOST_RATIO) << pass.name << ": " << SMALL << " walls " << tSmall << " s, " << LARGE
                                     << " walls " << tLarge << " s";
        std::printf("%s: %.1f times the cost for ten times the walls\n", pass.name, ratio);
    }
    for (Project& p : small) p.clear();
    large.clear();
}

}  // namespace

}  // namespace qxl
