// qxltool export: the editor's bytes, its refusals, the AppVar file refused
// for values that do not fit while the source is still written, and files
// replaced only by complete ones.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/course_list.h"
#include "model/file_replace.h"
#include "model/project.h"
#include "model/project_file.h"
#include "tests/support/course_builder.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/small_project.h"
#include "tool/tests/support/file_contents.h"
#include "tool/tests/support/run_tool.h"
#include "tool/tests/support/test_project.h"

namespace qxl {

namespace {

// Exports project files built in the test's own process and checks the exit code, standard error
// and the files left behind. A test fills the shared project() first; saveProject then writes it
// to the scratch directory and clears it, so the tool sees it through the file alone and the next
// build starts empty. Some refusals stop the whole export and are run from a table; a value too
// large for a byte stops just the AppVar file, and the source is still written.
void saveProject(const std::string& path)
{
    ASSERT_TRUE(writeFile(path, serializeProject(project())));
    project().clear();
}

TEST(ExportSubcommand, WritesTheBytesOfTheEditorsExport)
{
    ScratchDir dir;
    buildSmallProject(project());
    saveProject(dir.file("SMALL.QXL"));
    std::string expected = expectedSmallExport();
    // An empty expectation would match an empty output file too, and the comparisons below would
    // then show nothing.
    ASSERT_FALSE(expected.empty());

    RunResult r = runTool({"export", "SMALL.QXL"}, dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(readFile(dir.file("ZQXLEVEL.Z80")) == expected);

    r = runTool({"export", "SMALL.QXL", "-o", "other.z80"}, dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(readFile(dir.file("other.z80")) == expected);
}

TEST(ExportSubcommand, ValuesThatDoNotFitRefuseOnlyTheAppVarFile)
{
    // Course 4 of the small project has a start-plate side of 300 and a
    // rolling energy of 100.0 %, which the export writes as 100h.
    ScratchDir dir;
    buildSmallProject(project());
    saveProject(dir.file("SMALL.QXL"));
    RunResult r = runTool({"export", "SMALL.QXL", "--8xv", "QXLEVEL.8xv"}, dir.path());
    EXPECT_EQ(r.exitCode, 1);
    // 100h is 1 * 256 = 256, one past the largest value a byte takes, and 300 is past it as well.
    // Standard error is compared whole, so one run must report both values and add no further
    // line.
    EXPECT_EQ(r.err,
              "qxltool: error: QXLEVEL.8xv not written: course 4, export record 2 \"Starplatta och hål\", field "
              "\"start-plate side 1 length\": 300 does not fit a byte (-128 to 255)\n"
              "qxltool: error: QXLEVEL.8xv not written: course 4, export record 3 \"Baninställningar\", field "
              "\"rolling energy, whole percent\": 256 does not fit a byte (-128 to 255)\n");
    EXPECT_TRUE(readFile(dir.file("ZQXLEVEL.Z80")) == expectedSmallExport());
    EXPECT_FALSE(fileExists(dir.file("QXLEVEL.8xv")));
}

TEST(ExportSubcommand, ARefusedAppVarSaysThatTheOneAlreadyThereNoLongerMatches)
{
    // An earlier export's QXLEVEL.8xv is kept as it was, and the refusal
    // says it no longer matches the new ZQXLEVEL.Z80.
    ScratchDir dir;
    buildSmallProject(project());
    saveProject(dir.file("SMALL.QXL"));
    ASSERT_TRUE(writeFile(dir.file("QXLEVEL.8xv"), "an earlier export"));
    RunResult r = runTool({"export", "SMALL.QXL", "--8xv", "QXLEVEL.8xv"}, dir.path());
    EXPECT_EQ(r.exitCode, 1);
    const std::string note = "qxltool: error: QXLEVEL.8xv is left as it was: it holds an earlier export and no longer "
                             "matches ZQXLEVEL.Z80\n";
    // With a shorter standard error the unsigned subtraction below would wrap round, and substr
    // would throw instead of showing what was printed.
    ASSERT_GE(r.err.size(), note.size());
    EXPECT_EQ(r.err.substr(r.err.size() - note.size()), note) << r.err;
    EXPECT_EQ(readFile(dir.file("QXLEVEL.8xv")), "an earlier export");
    EXPECT_TRUE(readFile(dir.file("ZQXLEVEL.Z80")) == expectedSmallExport());
}

// One row of the table below. build is a function because all rows fill the same project(); it
// runs just before its row's file is saved. message is what follows the file name in the error.
struct Refusal {
    const char* what;
    std::function<void()> build;
    const char* message;
};

// The slope covers x 40 to 70 and y 20 to 30, so the wall's end at (45, 22) lies on it and the one
// at (100, 28) does not. It is called once per course, so courses 4 and 9 do not share a list.
element* slopeCourse()
{
    return buildCourse(50, 50,
                       {{ID_STARTPLATE, {0, 10, 30, 0, 0, 10, 10}},
                        {ID_HOLE, {0, 0, 0, 80, 30}},
                        {ID_SLOPE, {40, 20, 30, 10, 15}},
                        {ID_WALL, {45, 22, 100, 28}}});  // one end on the slope
}

TEST(ExportSubcommand, RefusalsLeaveTheOldFilesAsTheyWere)
{
    // Courses 4 and 9 are both invalid, yet the message names just the first. The 254 walls join
    // the two export records of a minimal course: 254 + 2 = 256, one more than the count byte
    // holds.
    const Refusal cases[] = {
        {"17 courses", [] { buildMinimalProject(project(), 17); }, "the export needs all 18 courses"},
        {"invalid walls on courses 4 and 9",
         [] {
             buildMinimalProject(project(), 18);
             project().setCourse(4, slopeCourse());
             project().setCourse(9, slopeCourse());
         },
         "course 4 has a wall with exactly one end on the slope"},
        {"no hole on course 3",
         [] {
             buildMinimalProject(project(), 18);
             project().setCourse(3, buildCourse(0, 0, {{ID_STARTPLATE, {0, 10, 30, 0, 0, 10, 10}}}));
         },
         "course 3 has no hole"},
        {"only a base record on course 6",
         [] {
             buildMinimalProject(project(), 18);
             project().setCourse(6, buildCourse(0, 0));
         },
         "course 6 has no start plate"},
        {"254 walls on course 2",
         [] {
             buildMinimalProject(project(), 18);
             for (int k = 0; k < 254; k++) appendTo(project().course(2), {ID_WALL, {1, 1, 5, 5}});
         },
         "course 2 has more records than its count byte can hold (255)"},
    };
    for (const Refusal& c : cases) {
        ScratchDir dir;
        c.build();
        saveProject(dir.file("P.QXL"));
        ASSERT_TRUE(writeFile(dir.file("ZQXLEVEL.Z80"), "OLD"));
        ASSERT_TRUE(writeFile(dir.file("QXLEVEL.8xv"), "OLD"));
        RunResult r = runTool({"export", "P.QXL", "--8xv", "QXLEVEL.8xv"}, dir.path());
        EXPECT_EQ(r.exitCode, 1) << c.what;
        EXPECT_EQ(r.err, std::string("qxltool: error: cannot export P.QXL: ") + c.message + "\n") << c.what;
        EXPECT_EQ(readFile(dir.file("ZQXLEVEL.Z80")), "OLD") << c.what;
        EXPECT_EQ(readFile(dir.file("QXLEVEL.8xv")), "OLD") << c.what;
    }
}

TEST(ExportSubcommand, AFileThatCannotBeWrittenExitsWithOne)
{
    ScratchDir dir;
    buildMinimalProject(project(), 18);
    saveProject(dir.file("P.QXL"));
    RunResult r = runTool({"export", "P.QXL", "-o", "missing/ZQXLEVEL.Z80"}, dir.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.rfind("qxltool: error: cannot write missing/ZQXLEVEL.Z80", 0), 0u) << r.err;

    // The first run was sent elsewhere with -o, so the ZQXLEVEL.Z80 found at the end comes from
    // this one: the source is written although the AppVar file cannot be.
    r = runTool({"export", "P.QXL", "--8xv", "missing/QXLEVEL.8xv"}, dir.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.rfind("qxltool: error: cannot write missing/QXLEVEL.8xv", 0), 0u) << r.err;
    EXPECT_TRUE(fileExists(dir.file("ZQXLEVEL.Z80")));
}

}  // namespace

}  // namespace qxl
