// QXLEVEL's size against the calculator's free RAM: the problems list warns
// when the AppVar cannot fit in RAM, and when the program route (ZQXLEVEL
// and the AppVar it makes, both in RAM at once) cannot, naming the sizes;
// qxltool info prints the warnings and still exits 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/appvar_export.h"
#include "export/appvar_reading.h"
#include "export/export_source.h"
#include "export/project_problems.h"
#include "model/project_file.h"
#include "tests/support/course_builder.h"
#include "tests/support/scratch_dir.h"
#include "tool/tests/support/file_contents.h"
#include "tool/tests/support/generated_project.h"
#include "tool/tests/support/run_tool.h"
#include "tool/tests/support/test_project.h"

namespace qxl {
namespace {

// 18 courses of start plate, hole and `walls` walls each.
void buildWalls(Project& p, int walls)
{
    // Each record is an id and its coordinates; the start plate and hole are shared by all
    // courses, so only the number of walls changes the size.
    std::vector<Rec> records = {{ID_STARTPLATE, {0, 10, 30, 0, 0, 10, 10}}, {ID_HOLE, {0, 0, 0, 80, 30}}};
    // Both ends have the same x, which runs from 5 to 84 and then starts again: wall 80 lies on
    // wall 0. Overlap doesn't matter here, since the walls are only there to add bytes.
    for (int w = 0; w < walls; w++)
        records.push_back({ID_WALL, {static_cast<std::int16_t>(5 + w % 80), 5, static_cast<std::int16_t>(5 + w % 80), 40}});
    // Every course slot is replaced, so a test can call this again with another wall count without
    // clearing the project first.
    for (int n = 1; n <= MAX_COURSES; n++) p.setCourse(n, buildCourse(0, 0, records));
}

// Returns the size warnings in the order findProblems gives them, so callers compare order as well
// as content. Other problems are skipped.
std::vector<ProblemKind> sizeWarnings(const Project& p)
{
    std::vector<ProblemKind> kinds;
    for (const Problem& pr : findProblems(p))
        if (pr.kind == ProblemKind::AppVarBeyondRam || pr.kind == ProblemKind::ProgramRouteBeyondRam) {
            kinds.push_back(pr.kind);
            // Courses count from 1; 0 marks a problem of the project as a whole.
            EXPECT_EQ(pr.course, 0);
            // The program route needs room for two copies, so its figure is twice the AppVar's
            // size.
            EXPECT_EQ(pr.bytes, (pr.kind == ProblemKind::AppVarBeyondRam ? 1 : 2) * appVarBytes(p));
        }
    return kinds;
}

// Exports the project, packs the text into a .8xv file and reads that back, so the predicted size
// is held against real contents, without the file's own header and checksum.
TEST(CalculatorRam, TheSizeIsThatOfTheAppVarTheExportBuilds)
{
    for (unsigned seed : {1u, 7u, 42u}) {
        buildGeneratedProject(project(), seed);
        std::string source, file;
        ExportFailure why{};
        ASSERT_TRUE(Export(project(), &source, &why));
        AppVarRefusal refusal;
        ASSERT_TRUE(appVarFromExport(source, false, &file, &refusal));
        AppVarContents contents;
        ImportRefusal notRead;
        ASSERT_TRUE(readAppVarFile(file, &contents, &notRead));
        EXPECT_EQ(appVarBytes(project()), static_cast<int>(contents.data.size())) << seed;
    }
}

TEST(CalculatorRam, WarnsAtHalfTheRamAndAgainAtAllOfIt)
{
    // With 60 walls one copy fits but two do not; with 120 even one is too large, so both warnings
    // appear, the AppVar's first.
    const struct {
        int walls;
        std::vector<ProblemKind> want;
    } cases[] = {
        {10, {}},
        {60, {ProblemKind::ProgramRouteBeyondRam}},
        {120, {ProblemKind::AppVarBeyondRam, ProblemKind::ProgramRouteBeyondRam}},
    };
    for (const auto& c : cases) {
        buildWalls(project(), c.walls);
        EXPECT_EQ(sizeWarnings(project()), c.want) << c.walls << " walls: " << appVarBytes(project()) << " bytes";
        // Looks at every problem found, not just the size warnings: the courses must be free of
        // errors too.
        for (const Problem& p : findProblems(project())) EXPECT_FALSE(isError(p.kind));
    }
}

TEST(CalculatorRam, InfoNamesTheSizesAndStillExitsZero)
{
    ScratchDir dir("qxl-ram");
    ASSERT_TRUE(dir.made());
    // 120 walls bring out both warnings, so one run shows both messages.
    buildWalls(project(), 120);
    const int bytes = appVarBytes(project());
    ASSERT_TRUE(writeFile(dir.file("BIG.QXL"), serializeProject(project())));
    RunResult r = runTool({"info", "BIG.QXL"}, dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("QXLEVEL is " + std::to_string(bytes) +
                         " bytes; a TI-83 Plus or TI-84 Plus has at most about 24000 bytes of RAM free"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("ZQXLEVEL's program and the QXLEVEL it makes need " + std::to_string(2 * bytes) +
                         " bytes of RAM at once"),
              std::string::npos)
        << r.out;
}

}  // namespace
}  // namespace qxl
