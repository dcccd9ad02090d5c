// The one list of problems: its order, the element each problem names, the
// edges of the warnings, and that its misfits are exactly those the AppVar
// file is refused for.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "export/appvar_export.h"
#include "export/export_source.h"
#include "export/project_problems.h"
#include "model/course_list.h"
#include "model/records.h"
#include "tests/support/course_builder.h"

namespace qxl {

namespace {

// An 18-course project of minimal courses (94 x 62; start plate facing
// right with its ball at (10, 30), hole at (80, 30)).
Project minimal()
{
    Project p;
    buildMinimalProject(p, 18);
    return p;
}

std::vector<ProblemKind> kindsOf(const std::vector<Problem>& problems)
{
    std::vector<ProblemKind> kinds;
    for (const Problem& p : problems) kinds.push_back(p.kind);
    return kinds;
}

using Kinds = std::vector<ProblemKind>;

TEST(ProjectProblems, CourseByCourseInKindOrderWithTheMissingCoursesLast)
{
    Project p = minimal();
    p.setCourse(17, nullptr);
    p.setCourse(18, nullptr);
    p.setCourse(3, buildCourse(0, 0));  // neither start plate nor hole
    appendTo(p.course(2), {ID_WALL, {70, 30, 90, 30}});  // over the hole
    appendTo(p.course(2), {ID_WALL, {0, 0, 200, 0}});    // outside
    const std::vector<Problem> problems = findProblems(p);
    EXPECT_EQ(kindsOf(problems), (Kinds{ProblemKind::OutsideCourse, ProblemKind::HoleOnWall, ProblemKind::NoStartPlate,
                                        ProblemKind::NoHole, ProblemKind::MissingCourses}));
    EXPECT_EQ(problems[0].course, 2);
    EXPECT_EQ(problems[0].entry, 5);
    EXPECT_EQ(problems[1].entry, 3);
    EXPECT_EQ(problems[2].course, 3);
    EXPECT_EQ(problems[2].entry, 0);
    EXPECT_EQ(problems[4].course, 0);
    EXPECT_EQ(problems[4].missing(), (std::vector<int>{17, 18}));
    EXPECT_EQ(countErrors(problems), 3);
}

TEST(ProjectProblems, AGapIsAMissingCourse)
{
    Project p = minimal();
    p.setCourse(7, nullptr);
    const std::vector<Problem> problems = findProblems(p);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].missing(), (std::vector<int>{7}));
}

TEST(ProjectProblems, AMisfitNamesTheElementItWasWrittenFrom)
{
    // Entries: 1 base, 2 start plate, 3 hole, 4 start screen with settings
    // (its own export record), 5 slope (four records), 6 and 7 walls (the
    // first with both ends marked: three records).  The misfits are in the
    // start record and the slope's.
    Project p = minimal();
    element* c = p.course(4);
    appendTo(c, {ID_STARTSCREEN, {0, 0, 970, -1, 400}});  // the ball angle 400 fits a word: no misfit
    appendTo(c, {ID_SLOPE, {40, 5, 30, 10, 300}});         // height 300: a byte misfit (record 4, the slope)
    appendTo(c, {ID_WALL, {1, 50, 5, 50, 1, 1}});           // entry 6, three records
    appendTo(c, {ID_WALL, {1, 55, 5, 55}});                 // entry 7
    holeX(*findID(c, ID_HOLE)) = -200;                      // a word: fits; no misfit
    plateSide2(*findID(c, ID_STARTPLATE)) = 256;            // byte misfit, record 2
    const std::vector<Problem> problems = findCourseProblems(p, 4);
    std::vector<std::pair<int, std::string>> misfits;
    for (const Problem& pr : problems)
        if (pr.kind == ProblemKind::FieldMisfit) misfits.push_back({pr.entry, pr.misfit().field});
    EXPECT_EQ(misfits, (std::vector<std::pair<int, std::string>>{{2, "start-plate side 2 length"}, {5, "slope height"}}));
}

// The entries the misfits of course 4 name, with their export records.
std::vector<std::pair<int, int>> misfitEntries(const Project& p)
{
    std::vector<std::pair<int, int>> out;
    for (const Problem& pr : findCourseProblems(p, 4))
        if (pr.kind == ProblemKind::FieldMisfit) out.push_back({pr.misfit().record, pr.entry});
    return out;
}

TEST(ProjectProblems, EveryRecordOfTheSlopeNamesTheSlopeUpToItsLast)
{
    // Entries 1 base, 2 plate, 3 hole, 4 slope, 5 wall.  The slope's length
    // misfits its byte, and its end at 32767 + 32767 + 10 its walls' words:
    // export records 3 (the slope), 4 and 5 (the walls along it) and 6 (the
    // wall at its high end, its last), then the wall's own record 7.
    Project p = minimal();
    appendTo(p.course(4), {ID_SLOPE, {32767, 5, 32767, 10, 5}});
    appendTo(p.course(4), {ID_WALL, {1, 50, 5, 50}});
    EXPECT_EQ(misfitEntries(p), (std::vector<std::pair<int, int>>{{3, 4}, {4, 4}, {5, 4}, {6, 4}}));
}

TEST(ProjectProblems, AMisfitInAWallAfterMarkedEndsNamesThatWall)
{
    // Entries 4, 5 and 6 are walls; the second, of extreme ends, misfits its
    // words and has end 1 marked.  Its records come after the first wall's
    // (export record 3) and its marked ends: each of its misfits, in its own
    // record or its end point's, names entry 5.
    struct Case {
        const char* name;
        int marked1, marked2;
    } cases[] = {
        {"after a wall with end 2 marked", 0, 1},
        {"after a wall with end 1 marked", 1, 0},
        {"after a wall with both ends marked", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project p = minimal();
        appendTo(p.course(4), {ID_WALL, {1, 50, 5, 50, static_cast<std::int16_t>(c.marked1),
                                         static_cast<std::int16_t>(c.marked2)}});
        appendTo(p.course(4), {ID_WALL, {-32768, -32768, 32767, 32767, 1, 0}});
        appendTo(p.course(4), {ID_WALL, {1, 55, 5, 55}});
        const std::vector<std::pair<int, int>> found = misfitEntries(p);
        ASSERT_FALSE(found.empty()) << "the extreme wall must misfit";
        const int wallRecord = 4 + c.marked1 + c.marked2;
        for (const auto& m : found) {
            EXPECT_GE(m.first, wallRecord) << "export record " << m.first;
            EXPECT_LE(m.first, wallRecord + 1) << "export record " << m.first;
            EXPECT_EQ(m.second, 5) << "export record " << m.first;
        }
    }
}

TEST(ProjectProblems, ACourseSizeTheSizeQuestionNeverGivesIsAWarning)
{
    struct Case {
        int width, height;
        bool warned;
    } cases[] = {
        {MAX_COURSE_WIDTH, MAX_COURSE_HEIGHT, false}, {MAX_COURSE_WIDTH + 1, 62, true},
        {94, MAX_COURSE_HEIGHT + 1, true},            {MIN_COURSE_WIDTH - 1, 62, true},
        {94, MIN_COURSE_HEIGHT - 1, true},            {94, 62, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Project p = minimal();
        element* base = findID(p.course(3), ID_BASE);
        baseExtraWidth(*base) = static_cast<std::int16_t>(c.width - MIN_COURSE_WIDTH);
        baseExtraHeight(*base) = static_cast<std::int16_t>(c.height - MIN_COURSE_HEIGHT);
        std::vector<Problem> sizes;
        for (const Problem& pr : findProblems(p))
            if (pr.kind == ProblemKind::CourseSizeBeyond) sizes.push_back(pr);
        ASSERT_EQ(sizes.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(sizes[0].course, 3);
            EXPECT_EQ(sizes[0].entry, 1) << "the base record holds the size";
            EXPECT_FALSE(isError(sizes[0].kind)) << "the export writes such a course as it always has";
        }
    }
}

TEST(ProjectProblems, TheMisfitsAreThoseTheAppVarIsRefusedFor)
{
    Project p = minimal();
    plateSide1(*findID(p.course(2), ID_STARTPLATE)) = 300;
    appendTo(p.course(9), {ID_SLOPE, {40, 5, 30, 10, 999}});
    appendTo(p.course(15), {ID_STARTSCREEN, {0, 0, 3000, 3000, -1}});
    std::string text;
    ExportFailure why{};
    ASSERT_TRUE(Export(p, &text, &why));
    std::string file;
    AppVarRefusal refusal;
    ASSERT_FALSE(appVarFromExport(text, false, &file, &refusal));
    std::vector<std::string> fromAppVar, fromList;
    for (const FieldMisfit& m : refusal.misfits) fromAppVar.push_back(describeMisfit(m));
    for (const Problem& pr : findProblems(p))
        if (pr.kind == ProblemKind::FieldMisfit) fromList.push_back(describeMisfit(pr.misfit()));
    EXPECT_EQ(fromList, fromAppVar);
    EXPECT_GE(fromList.size(), 4u);
}

TEST(ProjectProblems, TheEdgesOfTheWarnings)
{
    struct Case {
        const char* name;
        Rec record;
        bool warned;
    } cases[] = {
        {"a wall end on the course's width", {ID_WALL, {94, 0, 94, 10}}, false},
        {"a wall end one past it", {ID_WALL, {95, 0, 95, 10}}, true},
        {"a wall end below 0", {ID_WALL, {50, -1, 60, 5}}, true},
        {"a slope that reaches the top", {ID_SLOPE, {40, 50, 30, 12, 5}}, false},
        {"a slope one past it", {ID_SLOPE, {40, 50, 30, 13, 5}}, true},
        {"a start screen that fills the course", {ID_STARTSCREEN, {0, 0, -1, -1, -1}}, false},
        {"a start screen one unit right", {ID_STARTSCREEN, {1, 0, -1, -1, -1}}, true},
        {"a wall along the mat's right edge", {ID_WALL, {25, 10, 25, 50}}, true},   // mat x -2..25
        {"a wall one unit right of the mat", {ID_WALL, {26, 10, 26, 50}}, false},
        {"a wall touching the hole's ring", {ID_WALL, {82, 10, 82, 50}}, true},     // ring x 77..82
        {"a wall beside the ring", {ID_WALL, {83, 10, 83, 50}}, false},
        {"a wall crossing the ring diagonally", {ID_WALL, {70, 20, 90, 40}}, true},
        {"a wall passing the ring's corner", {ID_WALL, {70, 46, 90, 26}}, false},
        {"a wall along the ring's top row", {ID_WALL, {70, 27, 90, 27}}, true},  // ring y 27..32
        {"a wall one row above the ring", {ID_WALL, {70, 26, 90, 26}}, false},
        {"a wall along the ring's bottom row", {ID_WALL, {70, 32, 90, 32}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project p = minimal();
        appendTo(p.course(1), c.record);
        EXPECT_EQ(!findProblems(p).empty(), c.warned);
        EXPECT_EQ(countErrors(findProblems(p)), 0);
    }
}

// Each kind is judged at the border by where it stands: a slope by its
// ground, not by the height its figure is drawn lifted by; a start screen
// past the course only by its own warning, never as a record outside too.
TEST(ProjectProblems, EachKindIsOutsideByWhereItStands)
{
    struct Case {
        const char* name;
        Rec record;
        // The one problem it has, if any (an optional rather than a list:
        // two vectors in one braced table trip g++ 12's -O3 into a false
        // maybe-uninitialized warning).
        std::optional<ProblemKind> kind;
    } cases[] = {
        {"a hole past the width", {ID_HOLE, {0, 0, 0, 95, 30}}, ProblemKind::OutsideCourse},
        {"a start plate's ball above the top", {ID_STARTPLATE, {0, 50, 63, 0, 0, 1, 1}}, ProblemKind::OutsideCourse},
        {"a wall's second end below 0", {ID_WALL, {40, 10, 50, -1}}, ProblemKind::OutsideCourse},
        {"a slope's ground past the width", {ID_SLOPE, {80, 10, 15, 5, 0}}, ProblemKind::OutsideCourse},
        {"a slope drawn past the top on ground inside", {ID_SLOPE, {40, 40, 20, 22, 30}}, std::nullopt},
        {"a start screen left of the course", {ID_STARTSCREEN, {-1, 0, -1, -1, -1}}, ProblemKind::StartScreenPastCourse},
        {"a kind no course of ours holds", {7, {-500, -500, -500, -500, -500, -500, -500}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project p = minimal();
        appendTo(p.course(1), c.record);
        const std::vector<Problem> problems = findCourseProblems(p, 1);
        EXPECT_EQ(kindsOf(problems), c.kind ? Kinds{*c.kind} : Kinds{});
        for (const Problem& pr : problems) EXPECT_EQ(pr.entry, 4);
    }
}

}  // namespace

}  // namespace qxl
