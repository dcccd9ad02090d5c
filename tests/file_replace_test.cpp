// The file writer the editor and the tool share: the modes of new and
// replaced files, the temporaries it leaves (none) and the ones of killed
// runs it removes, and never those of a running writer.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "model/file_replace.h"
#include "tests/support/scratch_dir.h"

namespace qxl {

namespace {

// Each test works in a scratch directory of its own: it sets up files there, calls replaceFile on
// them and judges the result from the file system, by contents, mode, inode and the directory's
// full listing. The inode tells the two ways of writing apart, since a rename brings a new one and
// a rewrite in place keeps the old. Comparing the whole listing makes a forgotten temporary fail
// the test. SetUp has to fill dir before file() or entries() mean anything. Tests that need a
// running writer, an ended one or another user fork a child for it.
class FileReplace : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, which would otherwise build
        // its paths from an empty dir, so that "a" became "/a".
        ASSERT_TRUE(scratch.made());
        dir = scratch.path();
    }
    void TearDown() override { EXPECT_TRUE(scratch.remove()); }

    std::string file(const std::string& name) const { return dir + "/" + name; }

    // Names starting with a dot are kept, as the writer's own temporaries begin with ".qxltmp.";
    // only "." and ".." are dropped. A directory that cannot be opened gives an empty set, which
    // matches none of the listings expected below.
    std::set<std::string> entries() const
    {
        std::set<std::string> names;
        DIR* d = opendir(dir.c_str());
        while (const dirent* e = d != nullptr ? readdir(d) : nullptr)
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.insert(e->d_name);
        if (d != nullptr) closedir(d);
        return names;
    }

    ScratchDir scratch{"qxl-replace"};
    std::string dir;
};

std::string contents(const std::string& path)
{
    // A file that cannot be opened reads as an empty string, the same as an empty file. The tests
    // compare with non-empty text, so a missing file still fails them.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

mode_t modeOf(const std::string& path)
{
    struct stat st {};
    // Follows links, and the mask drops the file type but keeps the set-id and sticky bits. A
    // failed stat gives 0, a mode no test expects.
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A file with its modification time `age` seconds before now.
void makeAged(const std::string& path, long age)
{
    // The unnamed stream is closed at the end of this statement. The text must be on file before
    // the times are set, because a later write would stamp the file anew.
    std::ofstream(path) << "a complete copy";
    timespec times[2] = {};
    clock_gettime(CLOCK_REALTIME, &times[0]);
    // A negative age puts the stamp in the future: -60 gives a time one minute ahead.
    times[0].tv_sec -= age;
    times[1] = times[0];
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// A process id that belonged to a process that has ended.
pid_t endedProcess()
{
    pid_t child = fork();
    // _exit skips the exit handlers and the buffered output the child copied from the test
    // program.
    if (child == 0) _exit(0);
    // Until it is waited for, an ended child stays in the process table and its id still counts as
    // existing.
    waitpid(child, nullptr, 0);
    return child;
}

TEST_F(FileReplace, ANewFileGetsTheUmasksModeAndAReplacedOneKeepsItsOwn)
{
    for (mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        // The umask belongs to the whole process, so it is put back right after the call, before
        // anything else creates a file. Mask 022 gives 0644, 077 gives 0600 and 002 gives 0664.
        mode_t old = umask(mask);
        std::string path = file("new-" + std::to_string(mask));
        std::string error;
        EXPECT_TRUE(replaceFile(path, "data", &error)) << error;
        umask(old);
        EXPECT_EQ(modeOf(path), 0666 & ~mask) << "umask " << mask;
    }
    // 0751 has execute bits, which 0666 less any umask cannot produce, so that mode can only come
    // from the old file.
    for (mode_t kept : {mode_t{0600}, mode_t{0751}, mode_t{0664}}) {
        std::string path = file("old-" + std::to_string(kept));
        std::ofstream(path) << "old";
        ASSERT_EQ(chmod(path.c_str(), kept), 0);
        EXPECT_TRUE(replaceFile(path, "new"));
        EXPECT_EQ(contents(path), "new");
        EXPECT_EQ(modeOf(path), kept);
    }
}

TEST_F(FileReplace, AReadOnlyFileIsOnlyReplacedWhenAskedAndKeepsItsMode)
{
    std::string path = file("RO.QXL");
    std::ofstream(path) << "old";
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    ReplaceError error;
    // The refusal is expected for root too, whom the system would let write to a 0444 file, so it
    // has to come from the mode and not from a failed open.
    EXPECT_FALSE(replaceFile(path, "new", ReplaceOptions{}, &error));
    EXPECT_TRUE(error.readOnly);
    EXPECT_EQ(error.reason, "it is read-only");
    EXPECT_EQ(contents(path), "old");

    ReplaceOptions force;
    force.replaceReadOnly = true;
    EXPECT_TRUE(replaceFile(path, "new", force, &error)) << error.reason;
    EXPECT_EQ(contents(path), "new");
    EXPECT_EQ(modeOf(path), 0444);
    EXPECT_EQ(entries(), (std::set<std::string>{"RO.QXL"}));
}

TEST_F(FileReplace, NoTemporaryIsLeftAndLongNamesStayWritable)
{
    // A name this long leaves no room for a suffix, so a temporary named after its target would be
    // refused by the file system.
    const std::string longest(255, 'n');  // the longest name a directory holds
    const std::string names[] = {"A.QXL", longest};
    for (const std::string& name : names) {
        std::string error;
        // The first call creates the file and the second replaces it, so both paths are tried with
        // each name.
        EXPECT_TRUE(replaceFile(file(name), "first", &error)) << error;
        EXPECT_TRUE(replaceFile(file(name), "second", &error)) << error;
        EXPECT_EQ(contents(file(name)), "second");
    }
    EXPECT_EQ(entries(), (std::set<std::string>{"A.QXL", longest}));
}

TEST_F(FileReplace, OnlyStaleTemporariesOfEndedWritersAreRemoved)
{
    const std::string dead = std::to_string(endedProcess());
    // A writer that is running: a child that waits until it is ended.
    pid_t running = fork();
    if (running == 0) {
        pause();
        _exit(0);
    }
    // The test must stop here if fork failed: running would be -1, and kill with -1 signals every
    // process the user may signal.
    ASSERT_GT(running, 0);
    const std::string alive = std::to_string(running);
    const long HOUR = 3600;
    makeAged(file(".qxltmp." + dead + ".aB3dE9"), HOUR);     // killed run: removed
    makeAged(file(".qxltmp." + dead + ".Zz0000"), -60);      // stamped after this process started
    makeAged(file(".qxltmp." + alive + ".aB3dE9"), HOUR);    // its writer is still running
    makeAged(file("NOTES.txt"), HOUR);                       // not of the pattern
    makeAged(file(".qxltmp." + dead + ".aB3d"), HOUR);       // not of the pattern
    makeAged(file("A.QXL.tmp-aB3dE9"), HOUR);                // another program's
    ASSERT_EQ(mkdir(file(".qxltmp." + dead + ".dirdir").c_str(), 0700), 0);  // not a file

    EXPECT_TRUE(replaceFile(file("A.QXL"), "data"));
    // The child has to live until replaceFile has returned, or its temporary would count as one of
    // an ended writer.
    kill(running, SIGKILL);
    waitpid(running, nullptr, 0);

    // Seven entries were planted. Only the ended writer's hour-old .aB3dE9 file goes and A.QXL is
    // added, so seven are expected again.
    std::set<std::string> expected = {"A.QXL",
                                      ".qxltmp." + dead + ".Zz0000",
                                      ".qxltmp." + alive + ".aB3dE9",
                                      "NOTES.txt",
                                      ".qxltmp." + dead + ".aB3d",
                                      "A.QXL.tmp-aB3dE9",
                                      ".qxltmp." + dead + ".dirdir"};
    EXPECT_EQ(entries(), expected);
}

TEST_F(FileReplace, LinksAreFollowedAndTheKindOfFileIsKept)
{
    std::ofstream(file("target")) << "old";
    // The link texts are relative and resolve from the directory holding the link, not from the
    // working directory. The chain runs link2, link, target; "dangling" names a file that does not
    // exist yet, and "loop" names itself.
    ASSERT_EQ(symlink("target", file("link").c_str()), 0);
    ASSERT_EQ(symlink("link", file("link2").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", file("dangling").c_str()), 0);
    ASSERT_EQ(symlink("loop", file("loop").c_str()), 0);
    EXPECT_TRUE(replaceFile(file("link2"), "new"));
    EXPECT_TRUE(replaceFile(file("dangling"), "made"));
    std::string target;
    std::string error;
    ASSERT_TRUE(writeTarget(file("link2"), &target, &error));
    EXPECT_EQ(target, file("target"));
    EXPECT_FALSE(writeTarget(file("loop"), &target, &error));
    EXPECT_FALSE(replaceFile(file("loop"), "x", &error));
    EXPECT_EQ(error, "too many levels of symbolic links");

    struct stat st {};
    // lstat looks at the link itself. Writing by a plain rename onto the given path would have
    // turned it into a regular file.
    ASSERT_EQ(lstat(file("link2").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(lstat(file("dangling").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(contents(file("target")), "new");
    EXPECT_EQ(contents(file("nowhere")), "made");
}


TEST(DescriptorNames, OnlyThisProcesssOwnDescriptorNamesCount)
{
    const std::string self = "/proc/" + std::to_string(getpid()) + "/fd/";
    const struct {
        std::string path;
        // -1 means the path names no descriptor of this process. 99999999999 does not fit an int
        // and must give -1 too, not a wrapped number.
        int fd;
    } cases[] = {
        {"/dev/stdout", 1}, {"/dev/stderr", 2}, {"/dev/fd/7", 7}, {"/proc/self/fd/12", 12},
        {"/proc/thread-self/fd/3", 3}, {self + "5", 5}, {"/proc/1/fd/5", getpid() == 1 ? 5 : -1},
        {"/dev/fd/", -1}, {"/dev/fd/1x", -1}, {"/proc/self/fd/99999999999", -1}, {"/dev/stdin2", -1},
        {"/tmp/dev/stdout", -1}, {"stdout", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(descriptorNamed(c.path), c.fd) << c.path;
}

// The shell's "-o /dev/stdout >> log" and "| reader": the data goes to the
// open descriptor, appended where it appends, and nothing is renamed.
TEST_F(FileReplace, ADescriptorsNameIsWrittenThroughAndAppendsWhereItAppends)
{
    std::ofstream(file("build.log")) << "earlier lines\n";
    struct stat before {};
    ASSERT_EQ(stat(file("build.log").c_str(), &before), 0);
    int log = open(file("build.log").c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(log, 0);
    std::string error;
    // This name is itself a link that leads to build.log, so it must be recognised as a descriptor
    // before links are followed; otherwise the log would be replaced.
    EXPECT_TRUE(replaceFile("/proc/self/fd/" + std::to_string(log), "export\n", &error)) << error;
    EXPECT_TRUE(replaceFile("/dev/fd/" + std::to_string(log), "again\n", &error)) << error;
    close(log);
    EXPECT_EQ(contents(file("build.log")), "earlier lines\nexport\nagain\n");
    struct stat after {};
    ASSERT_EQ(stat(file("build.log").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the log must not be replaced by a new file";

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // The 16 bytes fit in the pipe's buffer, so the write returns although nothing has read yet.
    EXPECT_TRUE(replaceFile("/proc/self/fd/" + std::to_string(fds[1]), "through the pipe", &error)) << error;
    close(fds[1]);
    char buffer[64] = {};
    // Reading one byte less than the zeroed buffer holds keeps a terminator for the string
    // comparison.
    EXPECT_EQ(read(fds[0], buffer, sizeof buffer - 1), 16);
    close(fds[0]);
    EXPECT_STREQ(buffer, "through the pipe");

    // A link to a descriptor's name is the descriptor too.
    ASSERT_EQ(symlink("/dev/fd/9999", file("to-fd").c_str()), 0);
    EXPECT_FALSE(replaceFile(file("to-fd"), "x", &error));
    EXPECT_EQ(error, "descriptor 9999 is not open");
    EXPECT_EQ(entries(), (std::set<std::string>{"build.log", "to-fd"}));
}

struct stat statOf(const std::string& path)
{
    // GoogleTest's ASSERT macros need a void function, so a failure is only recorded here and the
    // caller gets a zeroed struct.
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return st;
}

TEST_F(FileReplace, AReplacedFileKeepsItsOwnerAndGroup)
{
    if (geteuid() != 0) GTEST_SKIP() << "giving a file another user's owner needs root";
    std::ofstream(file("theirs")) << "old";
    ASSERT_EQ(chown(file("theirs").c_str(), 1000, 1000), 0);
    ASSERT_EQ(chmod(file("theirs").c_str(), 0640), 0);
    ino_t old = statOf(file("theirs")).st_ino;
    std::string error;
    ASSERT_TRUE(replaceFile(file("theirs"), "new", &error)) << error;
    struct stat st = statOf(file("theirs"));
    EXPECT_EQ(st.st_uid, 1000u);
    EXPECT_EQ(st.st_gid, 1000u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_NE(st.st_ino, old) << "replaced through a temporary and a rename";
    EXPECT_EQ(contents(file("theirs")), "new");
    EXPECT_EQ(entries(), std::set<std::string>{"theirs"});
}

TEST_F(FileReplace, AFileWithFurtherHardLinksIsRewrittenInPlace)
{
    // The old text is 23 bytes against 3 for the new one, so a rewrite that did not shorten the
    // file would leave a tail behind.
    std::ofstream(file("a")) << "the old, longer content";
    // A rename would give only "a" the new inode and leave "b" with the old content.
    ASSERT_EQ(link(file("a").c_str(), file("b").c_str()), 0);
    ino_t old = statOf(file("a")).st_ino;
    std::string error;
    ASSERT_TRUE(replaceFile(file("a"), "new", &error)) << error;
    EXPECT_EQ(contents(file("a")), "new");
    EXPECT_EQ(contents(file("b")), "new") << "every name of the file sees the new content";
    EXPECT_EQ(statOf(file("a")).st_ino, old);
    EXPECT_EQ(entries(), (std::set<std::string>{"a", "b"})) << "the temporary is removed";
}

// Runs `body` in a child that has given up root for user 65534, and returns
// its exit status (0 when `body` returned true); 77 when there is no root to
// give up.
int asAnotherUser(const std::function<bool()>& body)
{
    if (geteuid() != 0) return 77;
    pid_t child = fork();
    if (child == 0) {
        // The group goes first, because after setuid the process no longer has the right to change
        // it.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // 1 means the body returned false, 2 that the user could not be changed, and -1 that a signal
    // ended the child. The child has its own copy of memory, so variables the body sets do not
    // reach the test.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Someone who may write a file but not give a new one its owner rewrites it
// in place: the owner stays, and so does the inode.
TEST_F(FileReplace, AFileWhoseOwnerCannotBeKeptIsRewrittenInPlace)
{
    // User 65534 must be able to create files in this directory, which root owns.
    ASSERT_EQ(chmod(dir.c_str(), 0777), 0);
    std::ofstream(file("roots")) << "old";
    ASSERT_EQ(chmod(file("roots").c_str(), 0666), 0);
    ino_t old = statOf(file("roots")).st_ino;
    int status = asAnotherUser([&] { return replaceFile(file("roots"), "new by 65534"); });
    if (status == 77) GTEST_SKIP() << "needs root to act as another user";
    EXPECT_EQ(status, 0);
    struct stat st = statOf(file("roots"));
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_ino, old);
    EXPECT_EQ(contents(file("roots")), "new by 65534");
    EXPECT_EQ(entries(), std::set<std::string>{"roots"});
}

// When the rewrite in place cannot even open the file, the old file is
// whole, and the message says so.
TEST_F(FileReplace, AFailedRewriteInPlaceNamesTheFileThatSurvived)
{
    ASSERT_EQ(chmod(dir.c_str(), 0777), 0);
    std::ofstream(file("locked")) << "old";
    ASSERT_EQ(chmod(file("locked").c_str(), 0444), 0);
    const std::string errorFile = file("error.txt");
    int status = asAnotherUser([&] {
        ReplaceOptions force;
        // With the read-only check waived, the attempt gets as far as opening the 0444 file, which
        // the system denies to this user.
        force.replaceReadOnly = true;
        ReplaceError error;
        bool written = replaceFile(file("locked"), "new", force, &error);
        // The message has to travel through a file, as the child's variables end with it.
        std::ofstream(errorFile) << error.reason;
        // Turned round on purpose: status 0 stands for a write that failed as expected.
        return !written;
    });
    if (status == 77) GTEST_SKIP() << "needs root to act as another user";
    EXPECT_EQ(status, 0) << "the write must fail";
    EXPECT_EQ(contents(errorFile), std::string(std::strerror(EACCES)) + "; " + file("locked") + " is unchanged");
    EXPECT_EQ(contents(file("locked")), "old");
    EXPECT_EQ(entries(), (std::set<std::string>{"locked", "error.txt"})) << "the temporary is removed";
}

// An immutable file passes every check but refuses the rename: the
// temporary, complete by then, must go again.
TEST_F(FileReplace, TheTemporaryIsRemovedWhenTheRenameFails)
{
    std::ofstream(file("fixed")) << "old";
    std::string command = "chattr +i '" + file("fixed") + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) GTEST_SKIP() << "chattr +i is not possible here (needs root and ext4 or alike)";
    ReplaceOptions force;
    force.replaceReadOnly = true;
    ReplaceError error;
    bool written = replaceFile(file("fixed"), "new", force, &error);
    // The listing is taken and the flag cleared before the results are judged, since TearDown
    // cannot delete an immutable file.
    std::set<std::string> left = entries();
    command = "chattr -i '" + file("fixed") + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_FALSE(written);
    EXPECT_EQ(error.reason, std::strerror(EPERM));
    EXPECT_EQ(left, std::set<std::string>{"fixed"});
    EXPECT_EQ(contents(file("fixed")), "old");
}

int cancelAsks = 0;
bool cancelAfterThreeAsks()
{
    // Answers false to the first three questions and true from the fourth on.
    return ++cancelAsks > 3;
}

// A FIFO nobody reads would hold the write for ever; the caller's question
// ends the wait.
TEST_F(FileReplace, AWriteWaitingForAFifosReaderCanBeGivenUp)
{
    ASSERT_EQ(mkfifo(file("pipe").c_str(), 0600), 0);
    ReplaceOptions options;
    options.cancelled = cancelAfterThreeAsks;
    ReplaceError error;
    // The counter outlives the test, so a repeated run in the same process would otherwise start
    // from the old count.
    cancelAsks = 0;
    EXPECT_FALSE(replaceFile(file("pipe"), "data", options, &error));
    // Exactly four: three refusals and the one that ends the wait, with no question after it.
    EXPECT_EQ(cancelAsks, 4);
    EXPECT_EQ(error.reason, "given up while waiting for a reader");
}

}  // namespace

}  // namespace qxl
