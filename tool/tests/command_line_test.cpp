// qxltool as a user runs it: help, version, exit codes for wrong command
// lines, and the messages for project files that cannot be read.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

#include "model/course_list.h"
#include "model/file_replace.h"
#include "model/project.h"
#include "model/project_file.h"
#include "tests/support/course_builder.h"
#include "tests/support/scratch_dir.h"
#include "tool/project_json.h"
#include "tool/tests/support/address_sanitizer.h"
#include "tool/tests/support/file_contents.h"
#include "tool/tests/support/run_tool.h"
#include "tool/tests/support/test_project.h"

namespace qxl {

namespace {

// Runs qxltool with whole command lines and checks its exit code, standard output and standard
// error. Before each test the fixture writes a valid project of three courses, P.QXL, into a fresh
// scratch directory, and the tests add broken or oversized inputs beside it. Wrong command lines
// must give 2 and inputs that cannot be used 1. Tests of refused runs also check that no output
// file was left behind.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        buildMinimalProject(project(), 3);
        ASSERT_TRUE(writeFile(dir.file("P.QXL"), serializeProject(project())));
        // The runs read only the file, so the project in memory is emptied at once and its courses
        // cannot leak into another test.
        project().clear();
    }

    // Command lines name their files relative to this directory, because its path goes along with
    // each run. GoogleTest builds a new fixture for each test, so an x.png left by one cannot
    // mislead another.
    ScratchDir dir;
};

// One telling piece of text is looked up per case, so the rest of the help can be reworded freely.
// Standard error must stay empty, since asking for help is a success.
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
    // Course numbers 0 and 19 lie just outside 1..18. P.QXL is a readable project, so the rows
    // that name it can be refused only for their arguments.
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
        // The empty command line is one of the cases, so the failure text joins the arguments
        // instead of reading args[0].
        for (const auto& a : args) line += a + " ";
        EXPECT_EQ(r.exitCode, 2) << line;
        EXPECT_NE(r.err, "") << line;
        // CLI11's own errors read as every other error of the program.
        EXPECT_EQ(r.err.rfind("qxltool: error: ", 0), 0u) << r.err;
        // The first newline must also be the last character, which means exactly one line. For an
        // empty text both sides would be npos, so the checks above have to catch that case.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        EXPECT_EQ(r.out, "") << line;
    }
    // Nothing was written by any of them.
    EXPECT_FALSE(fileExists(dir.file("x.png")));
    // The export rows name no output file, so a run accepted by mistake would write the default
    // one.
    EXPECT_FALSE(fileExists(dir.file("ZQXLEVEL.Z80")));
}

TEST_F(CommandLine, ProjectFilesThatCannotBeReadExitWithOne)
{
    ASSERT_TRUE(writeFile(dir.file("EMPTY.QXL"), ""));
    // A first byte of 1 is enough for the file to count as no project at all, whereas the
    // shortened copy below is called damaged.
    ASSERT_TRUE(writeFile(dir.file("V1.QXL"), std::string("\x01", 1) + std::string(20, '\0')));
    std::string cut = readFile(dir.file("P.QXL"));
    // Dropping the last 7 bytes leaves the beginning intact, so the file is still recognised and
    // the missing end has to be noticed.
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
        // The first list spells out its type because the loop deduces the element type from it;
        // bare braces alone could not supply one. from-json is left out, as its input is JSON.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"info", f.file}, {"export", f.file}, {"json", f.file},
              {"render", f.file, "-o", "x.png"}}) {
            RunResult r = runTool(args, dir.path());
            EXPECT_EQ(r.exitCode, 1) << args[0] << " " << f.file;
            // rfind from position 0 matches only at the very start, so this tests for a prefix.
            EXPECT_EQ(r.err.rfind(f.message, 0), 0u) << r.err;
            EXPECT_EQ(r.out, "") << args[0] << " " << f.file;
        }
    }
    EXPECT_FALSE(fileExists(dir.file("x.png")));
    EXPECT_FALSE(fileExists(dir.file("ZQXLEVEL.Z80")));
}

TEST_F(CommandLine, MessagesNameTheCause)
{
    ASSERT_EQ(mkdir(dir.file("SUB").c_str(), 0755), 0);
    // A FIFO would block the open for ever if it were opened for reading.
    ASSERT_EQ(mkfifo(dir.file("PIPE.QXL").c_str(), 0600), 0);
    const struct {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    } cases[] = {
        {{"infoo", "P.QXL"}, 2, "qxltool: error: unknown subcommand \"infoo\"; the subcommands are info, export"},
        {{"--version", "x\x1b[2J"}, 2, "qxltool: error: unknown subcommand \"x\\x1B[2J\""},
        {{"info", "SUB"}, 1, "qxltool: error: cannot read SUB: it is a directory\n"},
        {{"export", "SUB"}, 1, "qxltool: error: cannot read SUB: it is a directory\n"},
        {{"json", "SUB"}, 1, "qxltool: error: cannot read SUB: it is a directory\n"},
        {{"render", "SUB", "-o", "x.png"}, 1, "qxltool: error: cannot read SUB: it is a directory\n"},
        {{"from-json", "SUB", "x.QXL"}, 1, "qxltool: error: cannot read SUB: it is a directory\n"},
        {{"info", "PIPE.QXL"}, 1, "qxltool: error: cannot read PIPE.QXL: it is not a regular file"},
        {{"export", "PIPE.QXL"}, 1, "qxltool: error: cannot read PIPE.QXL: it is not a regular file"},
        {{"render", "P.QXL", "-o", "NODIR/x.png"}, 1,
         "qxltool: error: cannot write NODIR/x.png: the directory NODIR does not exist\n"},
    };
    for (const auto& c : cases) {
        RunResult r = runTool(c.args, dir.path());
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args[0];
        // Only the beginning is compared. A message that ends in a newline therefore pins its
        // whole line, while one without leaves the rest open, such as the remaining subcommand
        // names.
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << "got: " << r.err;
    }
    EXPECT_FALSE(fileExists(dir.file("x.QXL")));
}

TEST_F(CommandLine, TextFromTheInputReachesTheTerminalEscapedAndWithoutLibraryIds)
{
    // Leaves the records list open; each case adds one record and the closing brackets. The column
    // expected in the last case depends on this text: 69 characters here and 27 more before 1e400
    // put the number at column 97.
    const std::string head = R"({"format": "qxledit project", "version": 0, "courses": [{"records": [)";
    const struct {
        std::string json;
        const char* message;
    } cases[] = {
        {head + R"({"kind": "\u001b[31mred\u009b\u0007", "coords": [0, 0, 0, 0, 0, 0, 0]}]}]})",
         "unknown kind \"\\x1B[31mred\\u009B\\x07\""},
        {head + R"({"id": 0, "coords": [0, 0, 0, 0, 0, 0, 0], "a\nb": 1}]}]})", "unknown member \"a\\nb\""},
        {head + R"({"id": 0, "coords": [0, 0, 1e400, 0, 0, 0, 0]}]}]})", "line 1, column 97: 1e400 is not a whole"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(writeFile(dir.file("IN.json"), c.json));
        RunResult r = runTool({"from-json", "IN.json", "OUT.QXL"}, dir.path());
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << "got: " << r.err;
        // The JSON library puts identifiers of this form into its exception texts, and they must
        // not reach the user.
        EXPECT_EQ(r.err.find("json.exception"), std::string::npos) << r.err;
        // The closing newline is the one control character allowed, so it is cut off first. The
        // cast matters where char is signed: bytes of UTF-8 text would be negative and count as
        // below 0x20.
        for (char ch : r.err.substr(0, r.err.size() - 1))
            EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) << r.err;
    }
    EXPECT_FALSE(fileExists(dir.file("OUT.QXL")));
}

TEST_F(CommandLine, FromJsonReadsAtMostItsLimit)
{
    // A file just above the limit, and an input without end.
    ASSERT_TRUE(writeFile(dir.file("BIG.json"), std::string(MAX_JSON_BYTES + 1, ' ')));
    const std::string limit = std::to_string(MAX_JSON_BYTES);
    // /dev/zero never ends, so the limit must take effect while reading; a program that first read
    // everything would not come back.
    for (const char* input : {"BIG.json", "/dev/zero"}) {
        RunResult r = runTool({"from-json", input, "OUT.QXL"}, dir.path());
        EXPECT_EQ(r.exitCode, 1) << input;
        EXPECT_EQ(r.err, "qxltool: error: " + std::string(input) + " holds more than " + limit +
                             " bytes, the most this reads\n");
    }
    // At the limit it is read, and judged as JSON.
    ASSERT_TRUE(writeFile(dir.file("MAX.json"), std::string(MAX_JSON_BYTES - 2, ' ') + "[]"));
    // The spaces and the two brackets add up to exactly MAX_JSON_BYTES. The complaint about the
    // document's type shows that the text was parsed and not turned away for its size.
    RunResult r = runTool({"from-json", "MAX.json", "OUT.QXL"}, dir.path());
    EXPECT_EQ(r.err, "qxltool: error: MAX.json: the document must be an object\n");
    EXPECT_FALSE(fileExists(dir.file("OUT.QXL")));
}

TEST_F(CommandLine, RunningOutOfMemoryIsReportedNotAnAbort)
{
    // Under AddressSanitizer a limit on the address space stops the program
    // before it starts, so there is nothing to see there.
    if (ADDRESS_SANITIZER) GTEST_SKIP() << "AddressSanitizer cannot run under ulimit -v";
    // A project of 400 000 records in JSON (under the size limit) and as a
    // project file: neither fits in the address space each run is given.
    std::string json = R"({"format": "qxledit project", "version": 0, "courses": [{"number": 1, "records": [)";
    const std::string record = R"({"id":9,"coords":[0,0,0,0,0,0,0]},)";
    for (int k = 0; k < 400000; k++) json += record;
    json.back() = ']';
    json += "}]}";
    ASSERT_LT(json.size(), MAX_JSON_BYTES);
    ASSERT_TRUE(writeFile(dir.file("BIG.json"), json));
    RunResult made = runTool({"from-json", "BIG.json", "BIG.QXL"}, dir.path());
    ASSERT_EQ(made.exitCode, 0) << made.err;

    // info prints as it goes and holds little beside the project, so it
    // gets less address space to run out of.  Each limit is the address
    // space the program maps before it reads anything (about 50 MB, 40 of
    // them the link cable's libraries with the ICU data that libtifiles2's
    // libarchive and libxml2 bring, mapped but never read) plus what the
    // work may take.
    const struct {
        const char* command;
        const char* kilobytes;
    } runs[] = {{"from-json BIG.json OUT.QXL", "80000"}, {"info BIG.QXL", "65000"}, {"json BIG.QXL", "80000"}};
    for (const auto& [command, kilobytes] : runs) {
        RunResult r = runProgram(
            "/bin/sh", {"-c", std::string("ulimit -v ") + kilobytes + "; exec \"$0\" " + command, QXLTOOL_PATH},
            dir.path());
        EXPECT_EQ(r.exitCode, 1) << command;
        EXPECT_EQ(r.err, "qxltool: error: out of memory\n") << command;
    }
    EXPECT_FALSE(fileExists(dir.file("OUT.QXL")));
}

}  // namespace

}  // namespace qxl
