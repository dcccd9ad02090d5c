// qxltool writing to every kind of name a user can give: what each is after
// the run, what reached it, and the message when it is refused.  Nothing the
// user named may be destroyed: not the input, not a link, a device or a pipe.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "model/course_list.h"
#include "model/file_replace.h"
#include "model/project.h"
#include "model/project_file.h"
#include "tests/support/course_builder.h"
#include "tests/support/scratch_dir.h"
#include "tool/tests/support/file_contents.h"
#include "tool/tests/support/run_tool.h"
#include "tool/output_targets.h"
#include "tool/tests/support/test_project.h"

namespace qxl {

namespace {

// Runs the tool against output names of many kinds and checks the bytes that arrive, the kind of
// file left under the name, and the refusals. The OutputTargets fixture first makes P.QXL and
// exports it to plain files; those bytes are the reference for the tests built on it. kindOf and
// modeOf inspect a name after a run, while Reader drains a FIFO or socket on a second thread,
// since the tool and its reader have to be active together. The last test leaves the fixture aside
// and calls the writing function directly with a project that is too large.
enum class Kind { Missing, Regular, Link, CharDevice, Fifo, Socket, Directory };

// lstat does not follow links, so a symbolic link is reported as Link whether or not its target
// exists. Any lstat failure counts as Missing, and a type not tested for, such as a block device,
// falls through to Regular.
Kind kindOf(const std::string& path)
{
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return Kind::Missing;
    if (S_ISLNK(st.st_mode)) return Kind::Link;
    if (S_ISCHR(st.st_mode)) return Kind::CharDevice;
    if (S_ISFIFO(st.st_mode)) return Kind::Fifo;
    if (S_ISSOCK(st.st_mode)) return Kind::Socket;
    if (S_ISDIR(st.st_mode)) return Kind::Directory;
    return Kind::Regular;
}

// stat follows links, unlike kindOf, so for a link this is the mode of its target. The mask keeps
// the permission, set-id and sticky bits and drops the file type; a name that cannot be examined
// gives 0.
mode_t modeOf(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Reads whatever arrives at a FIFO or a listening socket while the tool runs.
class Reader {
public:
    // The thread starts at once and stores its result through this, so the object must stay where
    // it was built until the thread is joined.
    explicit Reader(std::function<std::string()> read) : thread_([this, read] { got_ = read(); }) {}
    ~Reader()
    {
        // An assertion can end a test before got() is called, and destroying a std::thread that is
        // still joinable would end the whole program. The join waits until the read function
        // returns.
        if (thread_.joinable()) thread_.join();
    }
    std::string got()
    {
        // Joining first makes got_ complete and readable from this thread. Call it once: a second
        // join on the same thread throws.
        thread_.join();
        return got_;
    }

private:
    // Members are built in the order they are declared, so got_ has to come before thread_: the
    // thread may assign it as soon as it starts.
    std::string got_;
    std::thread thread_;
};

// Takes over fd and closes it. Reading goes on until end of file or an error, and the end comes
// when the last writer has closed its side. A descriptor of -1 from a failed open or accept gives
// an empty string.
std::string readDescriptor(int fd)
{
    std::string data;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) data.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    return data;
}

// Lets a reader that still waits for a writer go (it then reads nothing), so
// that a run that never opened the FIFO fails the test instead of hanging it.
void releaseFifoReader(const std::string& path)
{
    // With O_NONBLOCK the open fails at once when nobody has the FIFO open for reading, which is
    // the usual case after a finished read. If the reader still waits, the open succeeds and the
    // close gives it end of file.
    int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) close(fd);
}

// Gives a connected descriptor that the caller has to close, or -1 if nothing listens at the path.
int connectTo(const std::string& path)
{
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a short fixed array, 108 bytes on Linux, and snprintf keeps the copy and its
    // final null inside it. The scratch path has to fit, or the address names another file.
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// bind makes the socket file under the path. Listening starts before the function returns, so a
// client can connect even if the reader thread has not reached accept yet; the connection then
// waits in the queue.
int listeningSocket(const std::string& path)
{
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 1) != 0) return -1;
    return fd;
}

// Gives each test a fresh directory with P.QXL and the two reference exports, REF.Z80 and REF.8xv.
// A fatal failure in SetUp keeps the test body from running, so the bodies can rely on source and
// appVar being filled.
class OutputTargets : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The member `project` holds the file's bytes; the built project is
        // the test's own (qxl::project()).
        buildMinimalProject(qxl::project(), 18);
        ASSERT_TRUE(writeFile(dir.file("P.QXL"), serializeProject(qxl::project())));
        qxl::project().clear();
        project = readFile(dir.file("P.QXL"));
        // The export's bytes, written once to a plain new file.
        RunResult r = runTool({"export", "P.QXL", "-o", "REF.Z80", "--8xv", "REF.8xv"}, dir.path());
        ASSERT_EQ(r.exitCode, 0) << r.err;
        source = readFile(dir.file("REF.Z80"));
        appVar = readFile(dir.file("REF.8xv"));
        // With empty references, a comparison with an empty output would pass and show nothing.
        ASSERT_FALSE(source.empty());
        ASSERT_FALSE(appVar.empty());
    }

    ScratchDir dir;
    // Within the fixture's tests the name project means these bytes, so the function needs its
    // qualified name, qxl::project().
    std::string project, source, appVar;
};

TEST_F(OutputTargets, EachKindOfNameKeepsItsKindAndGetsTheBytesOrARefusal)
{
    // File names are commonly limited to 255 bytes. At 250 the name itself is allowed, but a
    // temporary name formed by adding more than five characters to it would not be.
    const std::string longName(250, 'z');
    // The same-file rows need more than a comparison of names: LINK has to be followed, HARD
    // shares just the file itself with P.QXL, and X.Z80 and ./X.Z80 have no file yet that could be
    // compared.
    const struct {
        const char* what;
        std::function<void(const ScratchDir&)> prepare;
        std::vector<std::string> args;  // after "export P.QXL"
        int exitCode;
        std::string message;  // the start of standard error; empty: none
        std::string written;  // the file whose bytes must be the source
        Kind kind;            // what `written` (or the name) is afterwards
    } cases[] = {
        {"a regular file", [](const ScratchDir& d) { writeFile(d.file("OUT"), "old"); }, {"-o", "OUT"}, 0, "",
         "OUT", Kind::Regular},
        {"a read-only file",
         [](const ScratchDir& d) {
             writeFile(d.file("RO"), "old");
             // Root may open a 0444 file for writing, so under root the expected refusal cannot
             // come from a failed open; it has to come from the mode.
             chmod(d.file("RO").c_str(), 0444);
         },
         {"-o", "RO"}, 1, "qxltool: error: cannot write RO: it is read-only; --force replaces it\n", "", Kind::Regular},
        {"a read-only file with --force",
         [](const ScratchDir& d) {
             writeFile(d.file("RO"), "old");
             chmod(d.file("RO").c_str(), 0444);
         },
         {"-o", "RO", "--force"}, 0, "", "RO", Kind::Regular},
        {"a symbolic link",
         [](const ScratchDir& d) {
             writeFile(d.file("TARGET"), "old");
             // The link's text is relative and is resolved from the directory the link is in, not
             // from the one the test runs in.
             symlink("TARGET", d.file("LINK").c_str());
         },
         {"-o", "LINK"}, 0, "", "TARGET", Kind::Regular},
        {"a dangling symbolic link", [](const ScratchDir& d) { symlink("MADE", d.file("LINK").c_str()); },
         {"-o", "LINK"}, 0, "", "MADE", Kind::Regular},
        {"a directory", [](const ScratchDir& d) { mkdir(d.file("SUB").c_str(), 0755); }, {"-o", "SUB"}, 1,
         "qxltool: error: cannot write SUB: it is a directory\n", "", Kind::Missing},
        {"a missing directory", [](const ScratchDir&) {}, {"-o", "NODIR/X.Z80"}, 1,
         "qxltool: error: cannot write NODIR/X.Z80: the directory NODIR does not exist\n", "", Kind::Missing},
        {"a 250-character name", [](const ScratchDir&) {}, {"-o", longName}, 0, "", longName, Kind::Regular},
        {"the input", [](const ScratchDir&) {}, {"-o", "P.QXL"}, 1,
         "qxltool: error: P.QXL is the same file as the input P.QXL; nothing was written\n", "", Kind::Missing},
        {"the input through a link", [](const ScratchDir& d) { symlink("P.QXL", d.file("LINK").c_str()); },
         {"-o", "LINK"}, 1, "qxltool: error: LINK is the same file as the input P.QXL; nothing was written\n", "",
         Kind::Missing},
        {"the input under another name", [](const ScratchDir& d) { link(d.file("P.QXL").c_str(), d.file("HARD").c_str()); },
         {"--8xv", "HARD"}, 1, "qxltool: error: HARD is the same file as the input P.QXL; nothing was written\n",
         "", Kind::Missing},
        {"two outputs, one file yet to be made", [](const ScratchDir&) {}, {"-o", "X.Z80", "--8xv", "./X.Z80"}, 1,
         "qxltool: error: X.Z80 and ./X.Z80 are the same file; nothing was written\n", "", Kind::Missing},
        {"two outputs, one through a link",
         [](const ScratchDir& d) {
             writeFile(d.file("OLD"), "old");
             symlink("OLD", d.file("LINK").c_str());
         },
         {"-o", "OLD", "--8xv", "LINK"}, 1, "qxltool: error: OLD and LINK are the same file; nothing was written\n",
         "", Kind::Missing},
        {"standard output twice", [](const ScratchDir&) {}, {"-o", "-", "--8xv", "-"}, 1,
         "qxltool: error: both outputs go to standard output; nothing was written\n", "", Kind::Missing},
    };
    for (const auto& c : cases) {
        ScratchDir d;
        // The input has to be in place before prepare runs, as some rows make links to it.
        ASSERT_TRUE(writeFile(d.file("P.QXL"), project));
        c.prepare(d);
        std::vector<std::string> args = {"export", "P.QXL"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        RunResult r = runTool(args, d.path());
        EXPECT_EQ(r.exitCode, c.exitCode) << c.what << ": " << r.err;
        // Standard error is compared whole, so an empty message demands a silent run.
        EXPECT_EQ(r.err, c.message) << c.what;
        EXPECT_EQ(r.out, "") << c.what;
        EXPECT_EQ(readFile(d.file("P.QXL")), project) << c.what;
        // Refused rows leave written empty, so their kind column is not looked at.
        if (!c.written.empty()) {
            EXPECT_TRUE(readFile(d.file(c.written)) == source) << c.what;
            EXPECT_EQ(kindOf(d.file(c.written)), c.kind) << c.what;
        }
        if (c.exitCode != 0) {
            // Whatever was there is as it was, and nothing new was made.
            EXPECT_FALSE(fileExists(d.file("ZQXLEVEL.Z80")) || fileExists(d.file("X.Z80"))) << c.what;
            // Rows that made one of these files filled it with "old"; the other rows do not have
            // it, hence the check that it exists.
            for (const char* old : {"RO", "OLD"}) {
                if (fileExists(d.file(old))) {
                    EXPECT_EQ(readFile(d.file(old)), "old") << c.what;
                }
            }
        }
    }
}

TEST_F(OutputTargets, LinksStayLinksAndModesAreKept)
{
    ASSERT_TRUE(writeFile(dir.file("TARGET"), "old"));
    ASSERT_EQ(chmod(dir.file("TARGET").c_str(), 0640), 0);
    ASSERT_EQ(symlink("TARGET", dir.file("LINK").c_str()), 0);
    ASSERT_EQ(symlink("MADE", dir.file("DANGLING").c_str()), 0);
    ASSERT_TRUE(writeFile(dir.file("RO"), "old"));
    ASSERT_EQ(chmod(dir.file("RO").c_str(), 0444), 0);
    // One run writes through both links: the source into the existing TARGET and the AppVar file
    // into MADE, which does not exist until then.
    EXPECT_EQ(runTool({"export", "P.QXL", "-o", "LINK", "--8xv", "DANGLING"}, dir.path()).exitCode, 0);
    EXPECT_EQ(runTool({"render", "P.QXL", "-o", "RO", "--force"}, dir.path()).exitCode, 0);
    EXPECT_EQ(kindOf(dir.file("LINK")), Kind::Link);
    EXPECT_EQ(kindOf(dir.file("DANGLING")), Kind::Link);
    EXPECT_EQ(modeOf(dir.file("TARGET")), 0640u);
    // --force lifts the refusal but not the mode: the new contents are again read-only.
    EXPECT_EQ(modeOf(dir.file("RO")), 0444u);
    EXPECT_EQ(readFile(dir.file("MADE")), appVar);
    // A PNG file starts with the byte 89h followed by the letters PNG, so the comparison begins at
    // offset 1.
    EXPECT_EQ(readFile(dir.file("RO")).compare(1, 3, "PNG"), 0);

    // New files: 0666 less the umask of the run.
    for (const char* mask : {"022", "027"}) {
        std::string name = std::string("NEW") + mask;
        // The argument after the command text becomes $0, which spares quoting the tool's path.
        // The umask is set inside the shell and inherited through exec, so the test program's own
        // umask does not change.
        RunResult r = runProgram("/bin/sh", {"-c", std::string("umask ") + mask + "; exec \"$0\" export P.QXL -o " + name,
                                             QXLTOOL_PATH},
                                 dir.path());
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // The mask is read as octal: 0666 less 022 is 0644, and 0666 less 027 is 0640.
        EXPECT_EQ(modeOf(dir.file(name)), 0666u & ~std::stoul(mask, nullptr, 8)) << mask;
    }
}

TEST_F(OutputTargets, DevicesPipesAndSocketsAreWrittenStraightThrough)
{
    // Private copies of /dev/null and /dev/full, never the real ones.
    ASSERT_EQ(mknod(dir.file("null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    ASSERT_EQ(mknod(dir.file("full").c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
    RunResult r = runTool({"export", "P.QXL", "-o", "null"}, dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    r = runTool({"export", "P.QXL", "-o", "full"}, dir.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "qxltool: error: cannot write full: No space left on device\n");
    // A tool that wrote a new file and renamed it over the name would leave a regular file here.
    EXPECT_EQ(kindOf(dir.file("null")), Kind::CharDevice);
    EXPECT_EQ(kindOf(dir.file("full")), Kind::CharDevice);

    ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
    std::string fifo = dir.file("fifo");
    // The reader starts before the tool, because opening a FIFO for writing normally waits until
    // someone has it open for reading.
    Reader fromFifo([fifo] { return readDescriptor(open(fifo.c_str(), O_RDONLY)); });
    r = runTool({"export", "P.QXL", "-o", "fifo"}, dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // This has to come before got(), whose join would otherwise wait for ever if the tool had not
    // opened the FIFO.
    releaseFifoReader(fifo);
    EXPECT_TRUE(fromFifo.got() == source);
    EXPECT_EQ(kindOf(fifo), Kind::Fifo);

    int listener = listeningSocket(dir.file("sock"));
    ASSERT_GE(listener, 0);
    // accept gives a descriptor for the one connection, and readDescriptor closes that; the
    // listener stays open and is closed further down.
    Reader fromSocket([listener] { return readDescriptor(accept(listener, nullptr, nullptr)); });
    r = runTool({"export", "P.QXL", "-o", "sock"}, dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // A second client lets the listener go should the tool never have come.
    int spare = connectTo(dir.file("sock"));
    EXPECT_TRUE(fromSocket.got() == source);
    if (spare >= 0) close(spare);
    close(listener);
    EXPECT_EQ(kindOf(dir.file("sock")), Kind::Socket);

    // Nothing beside them.
    std::set<std::string> left;
    // Comparing the full set of names also catches a temporary file left behind under a name
    // nobody foresaw.
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) left.insert(e.path().filename());
    EXPECT_EQ(left, (std::set<std::string>{"P.QXL", "REF.Z80", "REF.8xv", "null", "full", "fifo", "sock"}));
}

TEST_F(OutputTargets, DashIsStandardOutput)
{
    RunResult r = runTool({"export", "P.QXL", "-o", "-"}, dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.out == source);
    // Here just the AppVar file goes to standard output; the source still goes to its default
    // name, as checked below.
    r = runTool({"export", "P.QXL", "--8xv", "-"}, dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.out == appVar);
    EXPECT_TRUE(readFile(dir.file("ZQXLEVEL.Z80")) == source);
    r = runTool({"render", "P.QXL", "-o", "-"}, dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.compare(1, 3, "PNG"), 0);
    RunResult json = runTool({"json", "P.QXL"}, dir.path());
    ASSERT_TRUE(writeFile(dir.file("P.json"), json.out));
    r = runTool({"from-json", "P.json", "-"}, dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The way through JSON and back has to give the very bytes of P.QXL, not just an equal
    // project.
    EXPECT_EQ(r.out, project);
    EXPECT_FALSE(fileExists(dir.file("-")));
}

// /dev/stdout is standard output, as "-" is: appended to a log opened with
// >>, into a pipe, and never replaced by a new file.
TEST_F(OutputTargets, DevStdoutIsStandardOutputInAPipeAndAppendedToALog)
{
    RunResult r = runTool({"export", "P.QXL", "-o", "/dev/stdout"}, dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.out == source);
    // Descriptor 2 is the tool's own standard error, so the source has to arrive there with no
    // message mixed in.
    r = runTool({"export", "P.QXL", "-o", "/proc/self/fd/2"}, dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.err == source);

    ASSERT_TRUE(writeFile(dir.file("build.log"), "earlier lines\n"));
    // The inode number is kept to tell a file written in place from a new one renamed over the
    // name, which would have another number.
    struct stat before {};
    ASSERT_EQ(stat(dir.file("build.log").c_str(), &before), 0);
    r = runProgram("/bin/sh", {"-c", "\"$0\" export P.QXL -o /dev/stdout >> build.log", QXLTOOL_PATH}, dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(readFile(dir.file("build.log")) == "earlier lines\n" + source);
    struct stat after {};
    ASSERT_EQ(stat(dir.file("build.log").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);

    // The two spellings have to be recognised as one target, or both outputs would be mixed in one
    // stream.
    r = runTool({"export", "P.QXL", "-o", "/dev/stdout", "--8xv", "-"}, dir.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "qxltool: error: both outputs go to standard output; nothing was written\n");
}

TEST_F(OutputTargets, EverySubcommandRefusesToWriteOverItsInput)
{
    RunResult json = runTool({"json", "P.QXL"}, dir.path());
    ASSERT_TRUE(writeFile(dir.file("P.json"), json.out));
    // The second run shows that neither another spelling of the path nor --force lifts this
    // refusal.
    const std::vector<std::vector<std::string>> runs = {
        {"render", "P.QXL", "-o", "P.QXL"},
        {"render", "P.QXL", "-o", "./P.QXL", "--force"},
        {"from-json", "P.json", "P.json"},
    };
    for (const auto& args : runs) {
        RunResult r = runTool(args, dir.path());
        EXPECT_EQ(r.exitCode, 1) << args[0];
        EXPECT_NE(r.err.find("is the same file as the input"), std::string::npos) << r.err;
    }
    EXPECT_EQ(readFile(dir.file("P.QXL")), project);
    EXPECT_EQ(readFile(dir.file("P.json")), json.out);
    // Standard output appended to the input is the input too.
    for (const char* command : {"json", "info"}) {
        // The shell opens P.QXL before the tool starts. >> leaves its contents alone, whereas >
        // would have emptied the input before the tool could compare anything.
        std::string line = std::string("exec \"$0\" ") + command + " P.QXL >>P.QXL";
        RunResult r = runProgram("/bin/sh", {"-c", line, QXLTOOL_PATH}, dir.path());
        EXPECT_EQ(r.exitCode, 1) << command;
        EXPECT_EQ(r.err, "qxltool: error: standard output is the same file as the input P.QXL; nothing was written\n");
        EXPECT_EQ(readFile(dir.file("P.QXL")), project) << command;
    }
    // And standard output sent to a file is that file for the other output.
    ASSERT_TRUE(writeFile(dir.file("OLD.8xv"), "old"));
    // The source goes to standard output, which the shell has tied to OLD.8xv, so both outputs
    // would end in one file although their names differ.
    RunResult r = runProgram("/bin/sh", {"-c", "exec \"$0\" export P.QXL -o - --8xv OLD.8xv >>OLD.8xv", QXLTOOL_PATH},
                             dir.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "qxltool: error: standard output and OLD.8xv are the same file; nothing was written\n");
    EXPECT_EQ(readFile(dir.file("OLD.8xv")), "old");
}

}  // namespace

}  // namespace qxl

namespace qxl {

namespace {

// A project file the editor and qxltool would refuse to read (one record
// over 64 MiB) is never written: the file under the name stays as it was,
// and the message says why.
TEST(ProjectOutput, AProjectTheReaderWouldRefuseIsNotWritten)
{
    ScratchDir dir;
    const std::string path = dir.file("BIG.QXL");
    ASSERT_TRUE(writeFile(path, "the old file"));
    Project big;
    big.setCourse(1, buildCourse(0, 0));
    element* last = big.course(1);
    // 64 MiB is 67108864 bytes. Less the leading byte and divided by 20 bytes a record, that gives
    // 3355443 whole records, or 67108861 bytes with the leading byte.
    const long records = (MAX_PROJECT_FILE_SIZE - 1) / PROJECT_RECORD_SIZE;  // the most a file may hold
    // Counting starts at 1 because the base record is already there. Each append goes on from the
    // record just added, so the long list need not be walked from its start.
    for (long i = 1; i < records; i++) last = appendElement(last, ID_WALL);
    // Shows that the project is exactly at the limit, so that the one record added next is what
    // takes it over: 67108861 + 20 = 67108881, the number in the message.
    ASSERT_EQ(projectFileSize(big), 1 + records * PROJECT_RECORD_SIZE);
    appendElement(last, ID_WALL);
    // The function runs inside the test program, not through runTool, so its standard error has to
    // be captured here and fetched again right after the call.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(writeProjectOutput(path, big, false));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("BIG.QXL not written: the project takes 67108881 bytes, more than a project file may hold"),
              std::string::npos)
        << said;
    EXPECT_EQ(readFile(path), "the old file");
}

}  // namespace

}  // namespace qxl
