// qxltool info: the readable listing of every kind of record, and every
// problem the export or the AppVar file would stop at, course by course.
#include <gtest/gtest.h>

#include <string>

#include "model/course_list.h"
#include "model/project.h"
#include "model/project_file.h"
#include "tests/support/course_builder.h"
#include "tests/support/scratch_dir.h"
#include "tool/tests/support/file_contents.h"
#include "tool/tests/support/run_tool.h"
#include "tool/tests/support/test_project.h"

namespace qxl {

namespace {

// Checks what info prints about projects built in memory, from a listing of odd records to a
// project ready for export. A test fills the shared project() and calls infoOf, which saves it as
// P.QXL, clears it for the next test and runs the tool on the file. The write is checked with
// EXPECT_TRUE because a fatal assertion cannot be used in a function that returns a value.
RunResult infoOf(const ScratchDir& dir)
{
    EXPECT_TRUE(writeFile(dir.file("P.QXL"), serializeProject(project())));
    project().clear();
    return runTool({"info", "P.QXL"}, dir.path());
}

TEST(InfoSubcommand, ListsEveryKindOfRecordReadably)
{
    ScratchDir dir;
    // The base record holds what a course has beyond 94 x 62: 94 + 106 = 200 and 62 + 38 = 100. A
    // wall's last two slots mark its free ends, and energies are in tenths of a percent, so 970 is
    // 97.0 %.
    project().setCourse(1, buildCourse(106, 38,
                            {{ID_STARTPLATE, {1, 50, 10, 0, 0, 12, 8}},
                             {ID_HOLE, {0, 0, 0, 150, 60}},
                             {ID_SLOPE, {40, 20, 30, 10, 15}},
                             {ID_WALL, {0, 0, 10, 10, 0, 1}},
                             {ID_WALL, {45, 22, 65, 28, 1, 1}},
                             {ID_WALL, {45, 22, 100, 28, 1, 0}},
                             {ID_STARTSCREEN, {3, 4, 970, -1, 45}},
                             {9, {1, 2, 3, 4, 5, 6, 7}}}));
    // In the last three slots of a start screen -1 stands for the standard value, but another
    // negative is a plain number: -15 is printed as -1.5 %.
    project().setCourse(2, buildCourse(0, 0, {{ID_STARTPLATE, {7, 1, 2, 0, 0, -3, 4}}, {ID_STARTSCREEN, {0, 0, -1, -15, -1}}}));
    // A course that starts without its base record, as a foreign file may.
    element* headless = buildCourse(0, 0, {{ID_HOLE, {0, 0, 0, 5, 6}}});
    // The base record becomes a hole, so the course has two holes and no size. Its slots are still
    // zero, hence the hole at (0, 0).
    headless->id = ID_HOLE;
    project().setCourse(3, headless);
    RunResult r = infoOf(dir);
    // The comparison ends where the problems begin, which the next test covers. Without that
    // heading find gives npos and the whole output is compared.
    EXPECT_EQ(r.out.substr(0, r.out.find("The export would")), R"(P.QXL: 3 courses

Course 1: 200 x 100 units, zoom 3x, 9 records
  1. course size 200 x 100
  2. start plate: ball at (50, 10), direction 1 (up, 90°), side 1 12, side 2 8
  3. hole at (150, 60)
  4. slope from (40, 20), length 30, width 10, height 15
  5. wall (0, 0) to (10, 10), free end point at end 2
  6. wall (45, 22) to (65, 28), on the slope, free end points at both ends
  7. wall (45, 22) to (100, 28), INVALID: exactly one end on the slope, free end point at end 1
  8. start screen at (3, 4), rolling energy 97.0 %, bounce energy 85.0 % (standard), ball angle 45°
  9. unknown kind 9, slots 1, 2, 3, 4, 5, 6, 7 (the editor does not draw or export it)

Course 2: 94 x 62 units, zoom 4x, 3 records
  1. course size 94 x 62
  2. start plate: ball at (1, 2), direction 7 (not a direction of play), side 1 -3, side 2 4
  3. start screen at (0, 0), rolling energy 97.0 % (standard), bounce energy -1.5 %, ball angle chosen automatically (standard)

Course 3: no base record (the editor asks for a new size when it enters the course), 2 records
  1. hole at (0, 0)
  2. hole at (5, 6)

)");
}

TEST(InfoSubcommand, ListsEveryProblemAndExitsWithOne)
{
    ScratchDir dir;
    buildMinimalProject(project(), 5);
    for (int n : {2, 4}) {
        appendTo(project().course(n), {ID_SLOPE, {40, 20, 30, 10, 15}});
        // One end on the slope, the other past the course's width of 94.
        appendTo(project().course(n), {ID_WALL, {45, 22, 100, 28}});
    }
    project().setCourse(3, buildCourse(0, 0));
    for (int k = 0; k < 254; k++) appendTo(project().course(5), {ID_WALL, {1, 1, 5, 5}});
    // Slot 6 is the length of side 2, and 256 is the smallest value above a byte's range.
    findID(project().course(1), ID_STARTPLATE)->coords[6] = 256;
    RunResult r = infoOf(dir);
    EXPECT_EQ(r.exitCode, 1);
    std::string problems = r.out.substr(r.out.find("The export would"));
    // Refusals are grouped by kind, so course 5's count comes before what course 3 lacks. Record 5
    // is the wall: a minimal course has three records and the slope is the fourth.
    EXPECT_EQ(problems, R"(The export would refuse the project:
  the export needs all 18 courses (it has 5)
  course 2: record 5 is a wall with exactly one end on the slope
  course 4: record 5 is a wall with exactly one end on the slope
  course 5 needs 256 records; its count byte holds at most 255
  course 3 has no start plate
  course 3 has no hole
Values that do not fit their fields (no QXLEVEL.8xv):
  course 1: record 2, export record 2 "Starplatta och hål", field "start-plate side 2 length": 256 does not fit a byte (-128 to 255)
Warnings (the export goes ahead):
  course 2: record 5 lies outside the course
  course 4: record 5 lies outside the course
)");
}

TEST(InfoSubcommand, AProjectReadyForExportExitsWithZero)
{
    ScratchDir dir;
    buildMinimalProject(project(), 18);
    RunResult r = infoOf(dir);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // "QXL", the word 1, 18 offsets, and 18 courses of a count byte and two
    // records.
    EXPECT_NE(r.out.find("\nReady to export: the AppVar QXLEVEL holds 491 bytes.\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("refuse"), std::string::npos);
}

}  // namespace

}  // namespace qxl
