// qxltool as a user runs it: help, version, exit codes for wrong command
// lines, and the messages for project files that cannot be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/course_list.h"
#include "model/project.h"
#include "model/file_replace.h"
#include "model/project_file.h"
#include "tests/support/course_builder.h"
#include "tool/tests/support/run_tool.h"
#include "tool/tests/support/scratch_dir.h"
#include "tool/tests/support/test_project.h"

namespace qxl {

namespace {

class CommandLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        buildMinimalProject(project(), 3);
        ASSERT_TRUE(writeFile(dir.file("P.QXL"), serializeProject(project())));
        project().clear();
    }

    ScratchDir dir;
};

TEST_F(CommandLine, HelpAndVersionGoToStandardOutput)
{
    const struct {
        std::vector<std::string> args;
        const char* shows;
    } cases[] = {
        {{"--help"}, "from-json"},
        {{"--version"}, "qxltool 1.0.0"},
        {{"info", "--help"}, "Usage: qxltool info"},
        {{"export", "--help"}, "--archived"},
        {{"render", "--help"}, "--scale"},
        {{"json", "--help"}, "Usage: qxltool json"},
        {{"from-json", "--help"}, "Usage: qxltool from-json"},
    };
    for (const auto& c : cases) {
        RunResult r = runTool(c.args, dir.path());
        EXPECT_EQ(r.exitCode, 0) << c.args[0];
        EXPECT_NE(r.out.find(c.shows), std::string::npos) << r.out;
        EXPECT_EQ(r.err, "") << c.args[0];
    }
}

TEST_F(CommandLine, WrongCommandLinesExitWithTwo)
{
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"info"},
        {"info", "P.QXL", "extra"},
        {"export"},
        {"export", "P.QXL", "--archived"},  // --archived needs --8xv
        {"export", "P.QXL", "--bogus"},
        {"render", "P.QXL"},  // no -o
        {"render", "P.QXL", "-o", "x.png", "--course", "19"},
        {"render", "P.QXL", "-o", "x.png", "--course", "0"},
        {"render", "P.QXL", "-o", "x.png", "--course", "2", "--all"},
        {"render", "P.QXL", "-o", "x.png", "--scale", "0"},
        {"render", "P.QXL", "-o", "x.png", "--scale", "9"},
        {"render", "P.QXL", "-o", "x.png", "--scale", "two"},
        {"from-json", "in.json"},
    };
    for (const auto& args : cases) {
        RunResult r = runTool(args, dir.path());
        std::string line;
        for (const auto& a : args) line += a + " ";
        EXPECT_EQ(r.exitCode, 2) << line;
        EXPECT_NE(r.err, "") << line;
        EXPECT_EQ(r.out, "") << line;
    }
    // Nothing was written by any of them.
    EXPECT_FALSE(fileExists(dir.file("x.png")));
    EXPECT_FALSE(fileExists(dir.file("ZQXLEVEL.Z80")));
}

TEST_F(CommandLine, ProjectFilesThatCannotBeReadExitWithOne)
{
    ASSERT_TRUE(writeFile(dir.file("EMPTY.QXL"), ""));
    ASSERT_TRUE(writeFile(dir.file("V1.QXL"), std::string("\x01", 1) + std::string(20, '\0')));
    std::string cut = readFile(dir.file("P.QXL"));
    ASSERT_TRUE(writeFile(dir.file("CUT.QXL"), cut.substr(0, cut.size() - 7)));
    const struct {
        const char* file;
        const char* message;
    } files[] = {
        {"NOPE.QXL", "qxltool: error: cannot open NOPE.QXL: No such file or directory"},
        {"EMPTY.QXL", "qxltool: error: EMPTY.QXL is not a project file"},
        {"V1.QXL", "qxltool: error: V1.QXL is not a project file"},
        {"CUT.QXL", "qxltool: error: CUT.QXL is damaged"},
    };
    for (const auto& f : files) {
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"info", f.file}, {"export", f.file}, {"json", f.file},
              {"render", f.file, "-o", "x.png"}}) {
            RunResult r = runTool(args, dir.path());
            EXPECT_EQ(r.exitCode, 1) << args[0] << " " << f.file;
            EXPECT_EQ(r.err.rfind(f.message, 0), 0u) << r.err;
            EXPECT_EQ(r.out, "") << args[0] << " " << f.file;
        }
    }
    EXPECT_FALSE(fileExists(dir.file("x.png")));
    EXPECT_FALSE(fileExists(dir.file("ZQXLEVEL.Z80")));
}

}  // namespace

}  // namespace qxl
