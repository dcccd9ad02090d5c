// qxltool against input built to cost memory, and against a reader that has
// gone: peak memory measured on the program itself, a closed pipe reported
// as a failed write.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "model/file_replace.h"
#include "model/records.h"
#include "tool/project_json.h"
#include "tool/tests/support/address_sanitizer.h"
#include "tool/tests/support/run_tool.h"
#include "tests/support/scratch_dir.h"
#include "tool/tests/support/file_contents.h"

namespace qxl {

namespace {

struct Outcome {
    int exitCode = -1;       // -1: killed by a signal
    int signal = 0;          // the signal that ended it
    long peakKilobytes = 0;  // the child's peak resident memory
    std::string err;
};

// Runs qxltool with `args` in `dir`, its standard output `out` (a closed
// pipe when -1, else a descriptor to write to), with SIGPIPE's default
// action as a shell gives it, and measures its peak memory.
Outcome runMeasured(const std::vector<std::string>& args, const ScratchDir& dir, int out)
{
    int closedPipe[2] = {-1, -1};
    if (out < 0) {
        if (pipe(closedPipe) != 0) return {};
        close(closedPipe[0]);
        out = closedPipe[1];
    }
    const std::string errPath = dir.file("stderr.txt");
    pid_t child = fork();
    if (child == 0) {
        signal(SIGPIPE, SIG_DFL);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (err < 0 || chdir(dir.path().c_str()) != 0 || dup2(out, STDOUT_FILENO) < 0 ||
            dup2(err, STDERR_FILENO) < 0)
            _exit(127);
        std::vector<char*> argv{const_cast<char*>(QXLTOOL_PATH)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(QXLTOOL_PATH, argv.data());
        _exit(127);
    }
    if (closedPipe[1] >= 0) close(closedPipe[1]);
    Outcome o;
    int status = 0;
    rusage usage {};
    if (wait4(child, &status, 0, &usage) != child) return o;
    o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    o.peakKilobytes = usage.ru_maxrss;
    o.err = readFile(errPath);
    return o;
}

int devNull()
{
    return open("/dev/null", O_WRONLY | O_CLOEXEC);
}

// A project file of one course: its base record and `walls` walls, each
// too long for the export's fields, so that info has a line for each.
std::string wallProject(int walls)
{
    std::string bytes(1, '\0');
    auto record = [&](std::vector<std::int16_t> values, bool more) {
        values.resize(1 + ELEMENT_SLOTS);  // the id, then the slots
        for (std::int16_t v : values) {
            bytes.push_back(static_cast<char>(static_cast<std::uint16_t>(v) & 0xFF));
            bytes.push_back(static_cast<char>(static_cast<std::uint16_t>(v) >> 8));
        }
        bytes.push_back(more ? 1 : 0);
        bytes.append(3, '\0');
    };
    record({ID_BASE, 6, 8}, walls > 0);
    for (int i = 0; i < walls; i++)
        record({ID_WALL, 30000, -30000, static_cast<std::int16_t>(i % 200), 9, 7, 7, 7}, i + 1 < walls);
    return bytes;
}

TEST(ClosedPipe, EveryWriteToStandardOutputSaysBrokenPipeAndExitsWithOne)
{
    ScratchDir dir;
    // Large enough that no pipe buffer could take it all.
    ASSERT_TRUE(writeFile(dir.file("BIG.QXL"), wallProject(20000)));
    for (const std::vector<std::string>& args : {std::vector<std::string>{"json", "BIG.QXL"},
                                                 {"info", "BIG.QXL"},
                                                 {"render", "BIG.QXL", "-o", "-"}}) {
        SCOPED_TRACE(args[0]);
        Outcome o = runMeasured(args, dir, -1);
        EXPECT_EQ(o.signal, 0) << "ended by a signal, without a word";
        EXPECT_EQ(o.exitCode, 1);
        EXPECT_EQ(o.err, "qxltool: error: cannot write to standard output: " + std::string(strerror(EPIPE)) + "\n");
    }
}

// 16 MiB of objects nested in each other, and one object with a million
// members: the duplicate check must not keep a set per object.
TEST(MemoryBounds, FromJsonStaysUnderSixtyFourMegabytesOnAnyInputOfItsLimit)
{
    if (ADDRESS_SANITIZER) GTEST_SKIP() << "AddressSanitizer's own memory hides the program's";
    ScratchDir dir;
    // The texts are written and released before the program runs: the
    // child's peak counts what it was forked with.
    {
        const std::size_t levels = (MAX_JSON_BYTES - 16) / 6;  // {"a": and }
        std::string nested;
        nested.reserve(MAX_JSON_BYTES);
        for (std::size_t i = 0; i < levels; i++) nested += "{\"a\":";
        nested += "0";
        nested.append(levels, '}');
        ASSERT_GT(nested.size(), MAX_JSON_BYTES * 9 / 10);
        ASSERT_LE(nested.size(), MAX_JSON_BYTES);
        ASSERT_TRUE(writeFile(dir.file("nested.json"), nested));
    }
    {
        std::string wide = "{";
        for (int i = 0; wide.size() + 16 < MAX_JSON_BYTES; i++) wide += "\"" + std::to_string(i) + "\":0,";
        wide += "\"x\":0}";
        ASSERT_LE(wide.size(), MAX_JSON_BYTES);
        ASSERT_TRUE(writeFile(dir.file("wide.json"), wide));
    }
    for (const std::string name : {"nested", "wide"}) {
        SCOPED_TRACE(name);
        Outcome o = runMeasured({"from-json", name + ".json", "OUT.QXL"}, dir, devNull());
        EXPECT_EQ(o.exitCode, 1) << "no project, but read to the end: " << o.err;
        EXPECT_NE(o.err.find("unknown member"), std::string::npos) << o.err;
        EXPECT_LE(o.peakKilobytes, 64 * 1024) << "peak " << o.peakKilobytes << " KB";
    }
}

TEST(MemoryBounds, InfoOnAMillionWallsStaysUnderThreeHundredMegabytes)
{
    if (ADDRESS_SANITIZER) GTEST_SKIP() << "AddressSanitizer's own memory hides the program's";
    ScratchDir dir;
    ASSERT_TRUE(writeFile(dir.file("MILLION.QXL"), wallProject(1000000)));  // released before the run
    Outcome o = runMeasured({"info", "MILLION.QXL"}, dir, devNull());
    EXPECT_EQ(o.exitCode, 1) << o.err;  // far too many records to export
    EXPECT_LE(o.peakKilobytes, 300 * 1024) << "peak " << o.peakKilobytes << " KB";
}

}  // namespace

}  // namespace qxl
