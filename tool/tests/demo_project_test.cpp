// The demo projects of docs/demo/ do what the README's walk-through says:
// TOUR18.json becomes a project of 18 courses that exports, as source and as
// AppVar file, and DEMO.json the one course the README's picture shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "model/project.h"
#include "model/project_file.h"
#include "tool/tests/support/run_tool.h"
#include "tests/support/scratch_dir.h"
#include "tool/tests/support/file_contents.h"

namespace qxl {

namespace {

const std::string DEMO_DIR = std::string(QXL_SOURCE_DIR) + "/docs/demo/";

TEST(DemoProject, TheEighteenCourseTourExportsToSourceAndAppVar)
{
    ScratchDir dir;
    RunResult made = runTool({"from-json", DEMO_DIR + "TOUR18.json", "TOUR18.QXL"}, dir.path());
    ASSERT_EQ(made.exitCode, 0) << made.err;
    Project read;
    ASSERT_EQ(readProjectFile(dir.file("TOUR18.QXL").c_str(), &read), LoadResult::Loaded);
    for (int n = 1; n <= MAX_COURSES; n++) EXPECT_NE(read.course(n), nullptr) << "course " << n;

    RunResult info = runTool({"info", "TOUR18.QXL"}, dir.path());
    EXPECT_EQ(info.exitCode, 0) << info.out << info.err;
    EXPECT_NE(info.out.find("Ready to export"), std::string::npos) << info.out;

    RunResult exported = runTool({"export", "TOUR18.QXL", "--8xv", "QXLEVEL.8xv"}, dir.path());
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_NE(readFile(dir.file("ZQXLEVEL.Z80")).find("QXLEVEL"), std::string::npos);
    // An .8xv file starts with the link format's signature.
    EXPECT_EQ(readFile(dir.file("QXLEVEL.8xv")).substr(0, 8), "**TI83F*");
}

TEST(DemoProject, TheOneCoursePictureProjectIsRefusedByTheExportOnly)
{
    ScratchDir dir;
    ASSERT_EQ(runTool({"from-json", DEMO_DIR + "DEMO.json", "DEMO.QXL"}, dir.path()).exitCode, 0);
    RunResult exported = runTool({"export", "DEMO.QXL"}, dir.path());
    EXPECT_EQ(exported.exitCode, 1);
    EXPECT_NE(exported.err.find("18"), std::string::npos) << exported.err;
}

// Every demo shipped in docs/demo/ is clean: qxltool info names no
// problem and no warning in it.  A demo of fewer than 18 courses (DEMO.json,
// the picture's one course) is a demo of a course, not of an export: the
// missing courses are the one refusal it may have.
TEST(DemoProject, EveryShippedDemoHasNoProblem)
{
    int demos = 0;
    for (const auto& entry : std::filesystem::directory_iterator(DEMO_DIR)) {
        if (entry.path().extension() != ".json") continue;
        demos++;
        SCOPED_TRACE(entry.path().filename().string());
        ScratchDir dir;
        ASSERT_EQ(runTool({"from-json", entry.path().string(), "DEMO.QXL"}, dir.path()).exitCode, 0);
        Project read;
        ASSERT_EQ(readProjectFile(dir.file("DEMO.QXL").c_str(), &read), LoadResult::Loaded);
        RunResult info = runTool({"info", "DEMO.QXL"}, dir.path());
        EXPECT_EQ(info.out.find("Warnings"), std::string::npos) << info.out;
        EXPECT_EQ(info.err, "");
        if (read.courseCount() == MAX_COURSES) {
            EXPECT_EQ(info.exitCode, 0) << info.out;
            EXPECT_EQ(info.out.find("would refuse"), std::string::npos) << info.out;
            continue;
        }
        // Under the refusal heading: only the missing courses.
        size_t refusals = info.out.find("The export would refuse the project:");
        ASSERT_NE(refusals, std::string::npos) << info.out;
        std::istringstream lines(info.out.substr(refusals));
        std::string line;
        std::getline(lines, line);
        while (std::getline(lines, line) && line.rfind("  ", 0) == 0) {
            EXPECT_NE(line.find("the export needs all 18 courses"), std::string::npos) << line;
        }
    }
    EXPECT_GE(demos, 2) << "no demos found in " << DEMO_DIR;
}

}  // namespace

}  // namespace qxl
