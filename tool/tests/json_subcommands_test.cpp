// qxltool json and from-json: project file -> JSON -> project file gives
// the same bytes, links aside, and bad input is refused by line and column.
#include <gtest/gtest.h>

#include <string>

#include "model/course_list.h"
#include "model/file_replace.h"
#include "model/project.h"
#include "model/project_file.h"
#include "tests/support/scratch_dir.h"
#include "tool/tests/support/file_contents.h"
#include "tool/tests/support/generated_project.h"
#include "tool/tests/support/run_tool.h"
#include "tool/tests/support/test_project.h"

namespace qxl {

namespace {

constexpr std::size_t RECORD = 20, LINK = 16;

// The file with every link's four bytes replaced by 0 or 1, whichever they
// mean: another record follows in the course, or not.
std::string withPlainLinks(std::string bytes)
{
    for (std::size_t at = 1 + LINK; at + 4 <= bytes.size(); at += RECORD) {
        bool more = bytes.compare(at, 4, std::string(4, '\0')) != 0;
        bytes.replace(at, 4, std::string(more ? "\x01" : "\0", 1) + std::string(3, '\0'));
    }
    return bytes;
}

TEST(JsonSubcommands, ProjectFileToJsonAndBackGivesTheSameBytesLinksAside)
{
    ScratchDir dir;
    buildGeneratedProject(project(), 31);
    std::string original = serializeProject(project());
    project().clear();
    // Links as another writer might store them: any non-zero value.
    for (std::size_t at = 1 + LINK; at + 4 <= original.size(); at += RECORD)
        if (original.compare(at, 4, std::string(4, '\0')) != 0) original.replace(at, 4, "\x10\x32\x54\x76");
    ASSERT_TRUE(writeFile(dir.file("IN.QXL"), original));

    RunResult toJson = runTool({"json", "IN.QXL"}, dir.path());
    ASSERT_EQ(toJson.exitCode, 0) << toJson.err;
    ASSERT_TRUE(writeFile(dir.file("P.json"), toJson.out));
    RunResult back = runTool({"from-json", "P.json", "OUT.QXL"}, dir.path());
    ASSERT_EQ(back.exitCode, 0) << back.err;
    std::string result = readFile(dir.file("OUT.QXL"));
    ASSERT_EQ(result.size(), original.size());
    EXPECT_TRUE(withPlainLinks(result) == withPlainLinks(original));
    EXPECT_NE(result, original) << "the links were to differ, or this test shows nothing about them";

    // And the file read back is the same project again.
    RunResult again = runTool({"json", "OUT.QXL"}, dir.path());
    EXPECT_EQ(again.out, toJson.out);
}

TEST(JsonSubcommands, BadInputIsRefusedAndNoProjectFileWritten)
{
    ScratchDir dir;
    ASSERT_TRUE(writeFile(dir.file("BAD.json"), "{\n  \"format\": \"qxledit project\",\n  \"version\": 0,,\n}"));
    ASSERT_TRUE(writeFile(dir.file("OLD.QXL"), "OLD"));
    RunResult r = runTool({"from-json", "BAD.json", "OLD.QXL"}, dir.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.rfind("qxltool: error: BAD.json: line 3, column 16: syntax error", 0), 0u) << r.err;
    EXPECT_EQ(readFile(dir.file("OLD.QXL")), "OLD");

    r = runTool({"from-json", "NONE.json", "NEW.QXL"}, dir.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "qxltool: error: cannot open NONE.json: No such file or directory\n");
    EXPECT_FALSE(fileExists(dir.file("NEW.QXL")));
}

}  // namespace

}  // namespace qxl
