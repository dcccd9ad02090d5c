// qxltool send and receive against the calculator stand-in on the virtual
// cable, run as a user runs them: what arrives is byte for byte what
// `qxltool export --8xv` writes, what comes back is the same courses, and
// every failure says its sentence, exits 1 and leaves the project file as it
// was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fcntl.h>
#include <string>
#include <vector>

#include "model/project.h"
#include "model/project_file.h"
#include "tests/link/virtual_cable.h"
#include "tests/support/course_builder.h"
#include "tests/support/scratch_dir.h"
#include "tool/tests/support/appvar_reader.h"
#include "tool/tests/support/file_contents.h"
#include "tool/tests/support/run_tool.h"

namespace qxl {
namespace {

using Args = std::vector<std::string>;

// 18 courses of start plate, hole, start screen and 252 walls: 255 export
// records each, the largest project the export takes.
std::string largestProject()
{
    std::vector<Rec> records = {{ID_STARTPLATE, {0, 10, 30, 0, 0, 10, 10}},
                                {ID_HOLE, {0, 0, 0, 80, 30}},
                                {ID_STARTSCREEN, {0, 0, -1, -1, -1}}};
    // Coordinates repeat every 80 walls but stay in range: w = 85 gives 10, 5, 10, 25. The casts
    // are needed because braces do not allow an int to narrow to int16_t.
    for (int w = 0; w < 252; w++)
        records.push_back({ID_WALL, {static_cast<std::int16_t>(5 + w % 80), 5, static_cast<std::int16_t>(5 + w % 80),
                                     static_cast<std::int16_t>(20 + w % 40), 0, 0, 0}});
    Project p;
    // Course numbers start at 1, so the loop includes MAX_COURSES. Every slot gets the same
    // course.
    for (int n = 1; n <= MAX_COURSES; n++) p.setCourse(n, buildCourse(0, 0, records));
    return serializeProject(p);
}

class LinkTool : public ::testing::Test {
protected:
    ScratchDir dir{"qxl-link"};
    VirtualCable cable;

    void SetUp() override { ASSERT_TRUE(dir.made()); }

    // The tour of the documentation, all 18 courses, as PROJECT.QXL.
    std::string tour()
    {
        std::string path = dir.file("TOUR.QXL");
        RunResult r = runTool({"from-json", QXL_SOURCE_DIR "/docs/demo/TOUR18.json", path}, dir.path());
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return path;
    }

    std::string exported(const std::string& project, bool archived, const std::string& name)
    {
        Args args{"export", project, "-o", dir.file("Z.Z80"), "--8xv", dir.file(name), "--force"};
        if (archived) args.push_back("--archived");
        RunResult r = runTool(args, dir.path());
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return dir.file(name);
    }

    // A file that cannot be read fails the test but still returns, with whatever was filled in.
    AppVarFileContents variableIn(const std::string& path)
    {
        AppVarFileContents v;
        std::string error;
        EXPECT_TRUE(readAppVarFile(path, &v, &error)) << error;
        return v;
    }

    // The cable option is added last: {project, "--archived"} becomes send, project, --archived,
    // --cable tiemu.
    RunResult send(Args extra)
    {
        Args args{"send"};
        args.insert(args.end(), extra.begin(), extra.end());
        args.insert(args.end(), {"--cable", "tiemu"});
        return runTool(args, dir.path());
    }
};

std::vector<std::uint8_t> bytesOf(const std::string& s)
{
    return std::vector<std::uint8_t>(s.begin(), s.end());
}

TEST_F(LinkTool, SendPutsTheExportsAppVarOnTheCalculator)
{
    const std::string large = dir.file("LARGE.QXL");
    ASSERT_TRUE(writeFile(large, largestProject()));
    for (const std::string& project : {tour(), large}) {
        SCOPED_TRACE(project);
        AppVarFileContents expected = variableIn(exported(project, false, "EXPECTED.8xv"));
        ASSERT_TRUE(cable.startStandin({"--free", "65535", "--keep", dir.file("kept"), "--transfers", "1"},
                                       dir.path()));
        RunResult r = send({project});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "QXLEVEL sent to the calculator (" + std::to_string(expected.data.size()) +
                             " bytes, in RAM)\n");
        EXPECT_EQ(cable.finishStandin(5000), 0);
        EXPECT_EQ(bytesOf(readFile(dir.file("kept"))), expected.data);
        EXPECT_EQ(readFile(dir.file("kept.attr")), "QXLEVEL 15 ram\n");
        // Nothing goes out before the free memory is known.
        std::string trace = cable.trace();
        // find gives npos, the largest value, for a text that is absent, so a trace without the
        // memory answer fails here.
        EXPECT_LT(trace.find("TI->PC 73 XDP 2"), trace.find("PC->TI 23 RTS"));
        // The next round must not meet the FIFOs or the open-end count of this one.
        clearVirtualCable();
    }
    // Guards the test itself: the large file must be over 91800 bytes, or the second round would
    // not be testing a big project.
    EXPECT_GT(readFile(large).size(), 18u * 255 * 20);
}

// The option is given twice, to the export that makes the expected bytes and to the send; the
// kept.attr file shows where the variable landed.
TEST_F(LinkTool, ArchivedArrivesInTheArchive)
{
    const std::string project = tour();
    AppVarFileContents expected = variableIn(exported(project, true, "ARCHIVED.8xv"));
    ASSERT_TRUE(cable.startStandin({"--keep", dir.file("kept"), "--transfers", "1"}, dir.path()));
    RunResult r = send({project, "--archived"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("to the archive"), std::string::npos) << r.out;
    EXPECT_EQ(cable.finishStandin(5000), 0);
    EXPECT_EQ(bytesOf(readFile(dir.file("kept"))), expected.data);
    EXPECT_EQ(readFile(dir.file("kept.attr")), "QXLEVEL 15 archived\n");
}

TEST_F(LinkTool, AReadyVariableFileIsSentAsItIs)
{
    const std::string file = exported(tour(), true, "READY.8xv");
    ASSERT_TRUE(cable.startStandin({"--keep", dir.file("kept"), "--transfers", "1"}, dir.path()));
    RunResult r = send({"--8xv", file});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(cable.finishStandin(5000), 0);
    EXPECT_EQ(bytesOf(readFile(dir.file("kept"))), variableIn(file).data);
    EXPECT_EQ(readFile(dir.file("kept.attr")), "QXLEVEL 15 archived\n");
}

TEST_F(LinkTool, ReceiveGivesBackTheSameCourses)
{
    const std::string project = tour();
    const std::string held = exported(project, false, "HELD.8xv");
    ASSERT_TRUE(cable.startStandin({"--hold", held, "--transfers", "1"}, dir.path()));
    RunResult r = runTool({"receive", dir.file("BACK.QXL"), "--8xv", dir.file("BACK.8xv"), "--cable", "tiemu"},
                          dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(cable.finishStandin(5000), 0);
    // The raw variable as it came, and a project whose export is the same.
    EXPECT_EQ(readFile(dir.file("BACK.8xv")), readFile(held));
    // Whole files are compared, not only the data inside, so name and attributes must match as
    // well. Both exports are made without --archived for that reason.
    EXPECT_EQ(readFile(exported(dir.file("BACK.QXL"), false, "AGAIN.8xv")), readFile(held));
}

struct Failure {
    const char* name;
    Args standin;  // empty: no stand-in at all
    // Chooses the command: receive when true, send when false.
    bool receive;
    // The text right after "qxltool: error: ". It may stop early, as the entries do that end
    // inside the library's "(Msg: " part.
    const char* sentence;
};

// The receiving cases name the existing project as their target, so they too can show that a
// failure leaves it alone.
TEST_F(LinkTool, EveryFailureSaysItsSentenceAndLeavesTheProjectAsItWas)
{
    const Failure cases[] = {
        {"no calculator at the cable's far end", {}, false, "the calculator does not answer"},
        {"a calculator that is off", {"--silent"}, false, "the calculator does not answer"},
        {"too little free memory", {"--free", "100"}, false, "the calculator has 100 bytes free, QXLEVEL needs 1765"},
        {"out of memory when offered", {"--refuse", "3"}, false,
         "the calculator does not have enough free memory for QXLEVEL (Msg: calculator out of memory."},
        {"a variable skipped", {"--refuse", "2"}, false, "the calculator refused the variable"},
        {"a variable refused", {"--refuse", "1"}, false, "the calculator refused the variable (Msg: transfer aborted."},
        {"the cable pulled halfway", {"--break-after", "500"}, false,
         "the transfer broke off (was the cable pulled?); the calculator may hold a partial QXLEVEL (Msg: timeout "
         "occurred while reading"},
        {"no QXLEVEL to receive", {"--transfers", "1"}, true, "the calculator holds no QXLEVEL"},
        {"a receiving calculator that is off", {"--silent"}, true, "the calculator does not answer"},
    };
    const std::string project = tour();
    const std::string before = readFile(project);
    for (const Failure& c : cases) {
        SCOPED_TRACE(c.name);
        clearVirtualCable();
        if (!c.standin.empty()) {
            Args args = c.standin;
            args.insert(args.end(), {"--idle-ms", "4000"});
            ASSERT_TRUE(cable.startStandin(args, dir.path()));
        }
        // With --force the existing file is no obstacle, so the error must come from the link and
        // not from a refusal to overwrite.
        RunResult r = c.receive ? runTool({"receive", project, "--cable", "tiemu", "--force"}, dir.path())
                                : send({project});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(std::string("qxltool: error: ") + c.sentence), std::string::npos) << r.err;
        // The user gets the sentence without any log line marked CRITICAL beside it.
        EXPECT_EQ(r.err.find("CRITICAL"), std::string::npos) << r.err;
        EXPECT_EQ(readFile(project), before);
        if (!c.standin.empty()) cable.finishStandin(0);
    }
}

TEST_F(LinkTool, AWrongCommandLineExitsWith2)
{
    const std::string project = tour();
    for (const Args& args : {Args{"send", "--cable", "tiemu"}, Args{"send", project, "--8xv", "X.8xv"},
                             Args{"send", project, "--cable", "bluetooth"}, Args{"send", project, "--calc", "ti89"},
                             Args{"receive", "--cable", "tiemu"}}) {
        RunResult r = runTool(args, dir.path());
        EXPECT_EQ(r.exitCode, 2) << args[1] << " " << r.err;
    }
}

// Ctrl+C while the calculator is slow to answer the variable: the command
// ends within 2 s with its sentence, and the calculator is left with no
// variable and ends on its own.
TEST_F(LinkTool, AnInterruptCancelsTheTransferCleanly)
{
    const std::string project = tour();
    // The delay of 1000 ms keeps the offer unanswered long enough for the signal to arrive before
    // any data goes out.
    ASSERT_TRUE(cable.startStandin({"--delay-ms", "1000", "--keep", dir.file("kept"), "--idle-ms", "2500"},
                                   dir.path()));
    const std::string err = dir.file("send.err");
    // The tool is started by hand because the test needs its process id while it runs, to send the
    // signal.
    pid_t pid = fork();
    if (pid == 0) {
        int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 2);
        execl(QXLTOOL_PATH, QXLTOOL_PATH, "send", project.c_str(), "--cable", "tiemu", static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit leaves without running the exit handlers or flushing
        // the buffers copied from the test process.
        _exit(127);
    }
    ASSERT_GT(pid, 0);
    // The signal must not go out before the offer is in the trace; sent at a guess it could hit
    // the tool while it is still starting.
    ASSERT_TRUE(cable.waitForTrace("PC->TI 23 RTS", 10000)) << cable.trace();
    const auto start = std::chrono::steady_clock::now();
    kill(pid, SIGINT);
    int status = 0;
    waitpid(pid, &status, 0);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::seconds(2));
    // True only if the tool ended by itself; a process killed by SIGINT would fail here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    // The whole of stderr is compared, so nothing else may have been printed.
    EXPECT_EQ(readFile(err), "qxltool: error: the transfer was cancelled\n");
    EXPECT_EQ(cable.finishStandin(8000), 0) << cable.trace();
    // The offer went out, but no data packet from the PC side did.
    EXPECT_EQ(cable.trace().find("PC->TI 23 XDP"), std::string::npos) << cable.trace();
    EXPECT_EQ(access(dir.file("kept").c_str(), F_OK), -1);
}

}  // namespace
}  // namespace qxl
