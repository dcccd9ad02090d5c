// The one home of the program's own files, on a real disk: which directories
// are refused and why, names that are links, FIFOs or directories passed
// over without being followed or waited on, whole-or-nothing replacement,
// the read limit, temporaries of killed writers swept, and a lock that keeps
// eight processes' read-modify-writes apart.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/child_run.h"
#include "tests/support/scratch_dir.h"
#include "toolkit/private_files.h"

namespace qxl {

namespace {

namespace fs = std::filesystem;

// How long a call on a hostile name may take before it counts as hung.
constexpr double PATIENCE_SECONDS = 10;

// Reads through a plain stream and not through PrivateDir, so a check on disk does not lean on the
// code under test. It follows links, and a file that cannot be opened comes back as an empty
// string, so callers compare with text that is not empty.
std::string contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The unnamed stream is closed at the end of the statement, so the bytes are in the file before
// the next line runs. An existing file is truncated, and a failed write is not reported.
void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// Names starting with a dot are listed too, which is what lets a leftover temporary such as
// .window.tmp.1234 show up in a comparison. Links appear under their own names.
std::set<std::string> entriesIn(const std::string& dir)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename());
    return names;
}

// SetUp settles the paths but creates and opens nothing under root, so a test can first put the
// directory into the state it wants open() to meet. As members are destroyed in reverse order,
// home goes before scratch, the directory it lies in.
class PrivateFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.made());
        root = scratch.path();
        dir = root + "/state/qxledit";
    }

    // The directory opened, and a file of the user's outside it.
    void openWithOutsideFile()
    {
        // A failed ASSERT leaves this helper but not the test that called it, so callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE to stop there as well.
        std::string error;
        ASSERT_TRUE(home.open(dir, &error)) << error;
        outside = root + "/users-file";
        writeFile(outside, "the user's own");
    }

    ScratchDir scratch{"qxl-private"};
    std::string root, dir, outside;
    PrivateDir home;
};

// The variables are passed in as arguments, so the test needs neither the fixture nor a changed
// environment. A relative XDG value is passed over just like a missing one: "relative" with HOME
// "/h" gives /h/.local/state/qxledit.
TEST(PrivateDirectoryPath, FollowsTheXdgVariableThenHome)
{
    struct Case {
        PrivatePlace place;
        const char* xdg;
        const char* home;
        const char* want;
    } cases[] = {
        {PrivatePlace::State, "/s", "/h", "/s/qxledit"},
        {PrivatePlace::State, nullptr, "/h", "/h/.local/state/qxledit"},
        {PrivatePlace::State, "relative", "/h", "/h/.local/state/qxledit"},
        {PrivatePlace::Config, "/c", "/h", "/c/qxledit"},
        {PrivatePlace::Config, "", "/h", "/h/.config/qxledit"},
        {PrivatePlace::Config, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        // Starts with text in it, so a call that finds a path must clear it to pass. A path and a
        // problem exclude each other: the problem is empty exactly where a path is wanted.
        std::string problem = "stale";
        EXPECT_EQ(privateDirectoryPath(c.place, c.xdg, c.home, &problem), c.want);
        EXPECT_EQ(problem.empty(), c.want[0] != '\0') << problem;
    }
    // The message gives a reason for both variables. An empty value counts as not set, while a
    // relative one is quoted, so HOME "" reads "is not set" and HOME "home/me" is named as
    // refused.
    const struct {
        PrivatePlace place;
        const char* xdg;
        const char* home;
        std::string want;
    } problems[] = {
        {PrivatePlace::State, nullptr, nullptr,
         "no directory for the program's own files: XDG_STATE_HOME is not set and HOME is not set"},
        {PrivatePlace::State, nullptr, "home/me",
         "no directory for the program's own files: XDG_STATE_HOME is not set and HOME (home/me) is not an absolute "
         "path, so it is refused"},
        {PrivatePlace::Config, "rel", "",
         "no directory for the program's own files: XDG_CONFIG_HOME (rel) is not an absolute path and HOME is not "
         "set"},
    };
    for (const auto& c : problems) {
        std::string problem;
        EXPECT_EQ(privateDirectoryPath(c.place, c.xdg, c.home, &problem), "");
        EXPECT_EQ(problem, c.want);
    }
}

TEST_F(PrivateFilesTest, OpenMakesPrivateDirectoriesAndTakesReadAccessAway)
{
    std::string error;
    ASSERT_TRUE(home.open(dir, &error)) << error;
    // The parent is checked as well as the directory itself: open() had to make both levels here,
    // and each must come out as 0700.
    for (const std::string& d : {root + "/state", dir}) {
        struct stat st {};
        ASSERT_EQ(stat(d.c_str(), &st), 0) << d;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << d;
    }
    home.close();
    // Mode 0755 lets others read but not write, so nobody else can have changed what is inside;
    // open() narrows it to 0700 and goes on. With a write bit for group or others, as in 0775, the
    // next test expects a refusal instead.
    ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
    ASSERT_TRUE(home.open(dir, &error)) << "others may only read: closed to them, " << error;
    struct stat st {};
    ASSERT_EQ(stat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// Every way a directory is not the user's private one, each refused with
// its reason, and nothing read or written there.
TEST_F(PrivateFilesTest, ADirectoryNotPrivatelyTheUsersIsRefusedWithItsReason)
{
    fs::create_directories(dir);
    writeFile(dir + "/recent", "kept");
    // The cases share one directory, so the preparation is a function that runs when its turn
    // comes, not when the table is built. Each sets the state it needs and does not rely on what
    // the case before it left.
    struct Case {
        const char* what;
        std::function<std::string()> make;  // returns the path to open
        DirProblem problem;
        std::function<std::string(const std::string&)> message;
    } cases[] = {
        {"0777", [&] { chmod(dir.c_str(), 0777); return dir; }, DirProblem::OpenToOthers,
         [](const std::string& p) { return p + " may be written by other users (mode 0777); it must be 0700"; }},
        {"0770", [&] { chmod(dir.c_str(), 0770); return dir; }, DirProblem::OpenToOthers,
         [](const std::string& p) { return p + " may be written by other users (mode 0770); it must be 0700"; }},
        {"0775", [&] { chmod(dir.c_str(), 0775); return dir; }, DirProblem::OpenToOthers,
         [](const std::string& p) { return p + " may be written by other users (mode 0775); it must be 0700"; }},
        {"0702", [&] { chmod(dir.c_str(), 0702); return dir; }, DirProblem::OpenToOthers,
         [](const std::string& p) { return p + " may be written by other users (mode 0702); it must be 0700"; }},
        {"a link",
         [&] {
             // Puts back a good mode after the 0702 case, so that the link is the one thing wrong
             // with the path, and the link's own target would be accepted.
             chmod(dir.c_str(), 0700);
             symlink(dir.c_str(), (root + "/linked").c_str());
             return root + "/linked";
         },
         DirProblem::Link, [](const std::string& p) { return p + " is a symbolic link; it must be a directory of its own"; }},
        {"a file",
         [&] {
             writeFile(root + "/plain", "x");
             return root + "/plain";
         },
         DirProblem::NotADirectory, [](const std::string& p) { return p + " is not a directory"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = c.make();
        std::string error;
        DirProblem problem = DirProblem::None;
        // A fresh object for each case, so nothing from an earlier open can make the checks below
        // pass.
        PrivateDir d;
        EXPECT_FALSE(d.open(path, &error, &problem));
        EXPECT_FALSE(d.isOpen());
        EXPECT_EQ(problem, c.problem);
        EXPECT_EQ(error, c.message(path));
        std::string bytes;
        // After a refused open the object stays closed: a read reports Failed and not Missing,
        // although "recent" does exist in the directory most cases name, and a replacement returns
        // false.
        EXPECT_EQ(d.read("recent", 1000, &bytes), ReadStatus::Failed);
        EXPECT_FALSE(d.replace("recent", "new"));
    }
    // Proves that none of the refused replacements reached the file, whichever path led to the
    // directory.
    EXPECT_EQ(contents(dir + "/recent"), "kept");
}

TEST_F(PrivateFilesTest, ADirectoryOfAnotherUserIsRefused)
{
    // Changing the owner to another user takes root, so an ordinary run skips this test rather
    // than failing it.
    if (geteuid() != 0) GTEST_SKIP() << "only root can hand a directory to another user (chown)";
    fs::create_directories(dir);
    // With the mode already right, the owner is the one reason left for a refusal. The chown below
    // gives user 1000, which the message must name beside the effective user 0.
    ASSERT_EQ(chmod(dir.c_str(), 0700), 0);
    ASSERT_EQ(chown(dir.c_str(), 1000, 1000), 0);
    std::string error;
    DirProblem problem = DirProblem::None;
    EXPECT_FALSE(home.open(dir, &error, &problem));
    EXPECT_EQ(problem, DirProblem::ForeignOwner);
    EXPECT_EQ(error, dir + " belongs to user 1000, not to this user (0)");
}

// A link, a dangling link, a FIFO and a directory under the names the
// program reads, writes and locks: each passed over and named, its target
// neither read, written, created nor truncated, and nothing waits.  The
// calls run in a child with a deadline, so a hang fails instead of
// stopping the suite.
TEST_F(PrivateFilesTest, NamesThatAreNoRegularFileArePassedOverWithoutWaiting)
{
    ASSERT_NO_FATAL_FAILURE(openWithOutsideFile());
    // Nothing exists under this name at the start, so if the file is there at the end, some call
    // has created it through the dangling link.
    const std::string dangling = root + "/created-outside";
    ASSERT_EQ(symlink(outside.c_str(), (dir + "/link").c_str()), 0);
    ASSERT_EQ(symlink(dangling.c_str(), (dir + "/dangling").c_str()), 0);
    ASSERT_EQ(mkfifo((dir + "/fifo").c_str(), 0600), 0);
    fs::create_directory(dir + "/directory");
    // The kind is that of the name itself, not of what it leads to: "link" points at a regular
    // file and must still be reported as Link.
    struct Case {
        const char* name;
        EntryKind kind;
        const char* said;
    } cases[] = {
        {"link", EntryKind::Link, "is a symbolic link; it is left alone"},
        {"dangling", EntryKind::Link, "is a symbolic link; it is left alone"},
        {"fifo", EntryKind::Other, "is not a regular file (a FIFO, a device or a socket); it is left alone"},
        {"directory", EntryKind::Directory, "is a directory; it is left alone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(home.kindOf(c.name), c.kind);
        // An EXPECT that failed in the child would not count in this process, so the result
        // travels as the exit code: 1 for a wrong status, 2 for a wrong message, 3 for bytes
        // handed out despite the refusal, 0 when all is right.
        ChildEnd read = runInChild(
            [&] {
                std::string bytes, error;
                if (home.read(c.name, 1000, &bytes, &error) != ReadStatus::NotRegular) return 1;
                if (error != home.pathOf(c.name) + " " + c.said) return 2;
                return bytes.empty() ? 0 : 3;
            },
            PATIENCE_SECONDS);
        EXPECT_FALSE(read.hung) << "read " << read.describe();
        EXPECT_EQ(read.exitCode, 0);
        // Here success is the failure: the child exits with 1 if replace() claims to have written
        // over the name.
        ChildEnd write = runInChild([&] { return home.replace(c.name, "new") ? 1 : 0; }, PATIENCE_SECONDS);
        EXPECT_FALSE(write.hung) << "replace " << write.describe();
        EXPECT_EQ(write.exitCode, 0) << "refused";
        // The result becomes the exit code, 1 if a lock was held. tryLock() is reached when lock()
        // came back without one, so 0 means that both were refused.
        ChildEnd locked = runInChild([&] { return home.lock(c.name).held() || home.tryLock(c.name).held(); },
                                     PATIENCE_SECONDS);
        EXPECT_FALSE(locked.hung) << "lock " << locked.describe();
        EXPECT_EQ(locked.exitCode, 0) << "no lock on anything but a file";
        EXPECT_EQ(home.kindOf(c.name), c.kind) << "left as it was";
    }
    EXPECT_EQ(contents(outside), "the user's own");
    EXPECT_FALSE(fs::exists(dangling)) << "nothing created through a dangling link";
    // The name "moved" is free, so it is the link as a source that makes the move fail.
    EXPECT_FALSE(home.moveTo("link", home, "moved"));
}

TEST_F(PrivateFilesTest, AReplacementIsWholeAndPrivateAndAFailedRenameIsAFailure)
{
    ASSERT_NO_FATAL_FAILURE(openWithOutsideFile());
    std::string error;
    ASSERT_TRUE(home.replace("window", "first", &error)) << error;
    ASSERT_TRUE(home.replace("window", "second", &error)) << error;
    EXPECT_EQ(contents(dir + "/window"), "second");
    struct stat st {};
    // The mode is checked after the second write, so it is the replacing file, not just the first
    // one, that must be 0600.
    ASSERT_EQ(stat((dir + "/window").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // A hard link of the user's file planted under the name: replaced by a
    // new file, the user's file keeps its bytes.
    ASSERT_EQ(link(outside.c_str(), (dir + "/hard").c_str()), 0);
    // Both names share one file until now, so writing in place would have changed the user's bytes
    // too. That they stay shows that the name was given a new file.
    ASSERT_TRUE(home.replace("hard", "ours", &error)) << error;
    EXPECT_EQ(contents(outside), "the user's own");

    // A file cannot be renamed over a directory, so this name makes the replacement fail while the
    // directory around it stays writable.
    fs::create_directory(dir + "/blocked");
    EXPECT_FALSE(home.replace("blocked", "never", &error));
    // rfind with position 0 tests for a prefix: the path must be named, while the reason after the
    // colon is left open.
    EXPECT_EQ(error.rfind("cannot write " + dir + "/blocked: ", 0), 0u) << error;
    EXPECT_EQ(entriesIn(dir), (std::set<std::string>{"window", "hard", "blocked"})) << "no temporary is left";
}

TEST_F(PrivateFilesTest, AReadTakesAtMostTheLimit)
{
    ASSERT_NO_FATAL_FAILURE(openWithOutsideFile());
    writeFile(dir + "/recent", std::string(100, 'x'));
    std::string bytes, error;
    std::int64_t modified = 0;
    // The limit is inclusive: 100 bytes pass a limit of 100, and the same file is TooLarge at 99.
    EXPECT_EQ(home.read("recent", 100, &bytes, &error, &modified), ReadStatus::Read) << error;
    EXPECT_EQ(bytes.size(), 100u);
    EXPECT_GT(modified, 0);
    EXPECT_EQ(home.read("recent", 99, &bytes, &error), ReadStatus::TooLarge);
    // The buffer still held the 100 bytes of the read before, so this shows that a refused read
    // clears it and hands out no shortened text.
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(error, dir + "/recent is larger than 99 bytes; it is not read");
    EXPECT_EQ(home.read("none", 99, &bytes, &error), ReadStatus::Missing);
    EXPECT_EQ(error, dir + "/none does not exist");
}

// A writer killed between creating its temporary and renaming it: the next
// sweep removes what it left; a running writer's temporary and every other
// name stay.
TEST_F(PrivateFilesTest, TheTemporaryOfAKilledWriterIsSweptAway)
{
    ASSERT_NO_FATAL_FAILURE(openWithOutsideFile());
    // A large write, killed as soon as its temporary shows.
    const int writer = startChild([&] { return home.replace("recovery", std::string(256 << 20, 'w')) ? 0 : 1; });
    ASSERT_GT(writer, 0);
    // A temporary is named after its target and its writer's process id: for writer 1234 it is
    // .recovery.tmp.1234. The id is how a sweep can tell a dead writer from a running one.
    const std::string temp = dir + "/.recovery.tmp." + std::to_string(writer);
    // Looks up to 20000 times with 100 microseconds between, so it waits for two seconds or a
    // little more before giving up.
    for (int i = 0; i < 20000 && !fs::exists(temp); i++) usleep(100);
    ASSERT_TRUE(fs::exists(temp)) << "the writer made its temporary";
    kill(writer, SIGKILL);
    ChildEnd end = awaitChild(writer, PATIENCE_SECONDS);
    // A death by signal is reported as 128 plus its number, 137 for SIGKILL. A writer that had
    // finished before the kill would give 0 and stop the test here.
    ASSERT_EQ(end.exitCode, 128 + SIGKILL) << end.describe();
    ASSERT_TRUE(fs::exists(temp)) << "the kill left it";

    // The parent of this test is alive while the test runs, so its id stands for a running writer
    // other than this process.
    const std::string running = ".window.tmp." + std::to_string(getppid());
    writeFile(dir + "/" + running, "a running writer's");
    writeFile(dir + "/.notes.tmp.x1", "not a temporary of ours");
    // This name carries the dead writer's id and would be swept if it were a regular file; being a
    // link is what must save it.
    ASSERT_EQ(symlink(outside.c_str(), (dir + "/.link.tmp." + std::to_string(writer)).c_str()), 0);
    home.sweep();
    EXPECT_FALSE(fs::exists(temp));
    EXPECT_TRUE(fs::exists(dir + "/" + running));
    EXPECT_TRUE(fs::exists(dir + "/.notes.tmp.x1"));
    EXPECT_TRUE(fs::is_symlink(dir + "/.link.tmp." + std::to_string(writer))) << "only regular files are swept";
    EXPECT_EQ(contents(outside), "the user's own");
    EXPECT_EQ(home.kindOf("recovery"), EntryKind::Missing) << "the killed write never reached the name";
}

// Eight processes each counting up 10 times in one file, each step a
// read-modify-write under the lock: no step is lost.
TEST_F(PrivateFilesTest, TheLockKeepsEightReadModifyWritesApart)
{
    ASSERT_NO_FATAL_FAILURE(openWithOutsideFile());
    ASSERT_TRUE(home.replace("count", "0"));
    // The counter is kept apart from its lock file: replace() puts a new file under "count", so a
    // lock taken on that file would stay with the old one.
    constexpr int PROCESSES = 8, STEPS = 10;
    std::vector<int> children;
    for (int p = 0; p < PROCESSES; p++)
        children.push_back(startChild([&] {
            for (int i = 0; i < STEPS; i++) {
                std::string error;
                // Declared inside the loop, so each lock spans one read, one addition and one
                // replacement. Taking it after the read would let two processes add to the same
                // number.
                PrivateLock held = home.lock("count.lock", &error);
                if (!held.held()) return 1;
                std::string bytes;
                if (home.read("count", 100, &bytes) != ReadStatus::Read) return 2;
                if (!home.replace("count", std::to_string(std::stoi(bytes) + 1))) return 3;
            }
            return 0;
        }));
    for (int child : children) {
        ChildEnd end = awaitChild(child, 60);
        EXPECT_FALSE(end.hung);
        EXPECT_EQ(end.exitCode, 0) << end.describe();
    }
    // 8 times 10 steps must give 80; two processes that read the same value would leave a smaller
    // number.
    EXPECT_EQ(contents(dir + "/count"), std::to_string(PROCESSES * STEPS));
}

// The lock file of a running process, made already locked, cannot be
// taken; once it ends (however), it can; a removed lock file is no lock.
TEST_F(PrivateFilesTest, ALockIsHeldUntilItsProcessEnds)
{
    ASSERT_NO_FATAL_FAILURE(openWithOutsideFile());
    // The pipe orders the two processes: the read below waits until the child has tried for its
    // lock, so the tryLock() after it cannot run too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const int holder = startChild([&] {
        PrivateLock held = home.createLocked("1-aaaaaaaa.lock");
        char c = held.held() ? 'y' : 'n';
        if (write(ready[1], &c, 1) != 1) return 1;
        // Keeps the process, and with it the lock, in being until the signal comes. The child
        // never releases the lock itself, so its end is what must free it.
        pause();
        return 0;
    });
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    EXPECT_FALSE(home.tryLock("1-aaaaaaaa.lock").held()) << "its process runs";
    std::string error;
    kill(holder, SIGKILL);
    // kill() merely sends the signal. The lock is free once the process has ended, so this wait
    // has to come before the next attempt.
    awaitChild(holder, PATIENCE_SECONDS);
    PrivateLock taken = home.tryLock("1-aaaaaaaa.lock");
    EXPECT_TRUE(taken.held()) << "its process is gone";
    home.removeLocked(&taken);
    EXPECT_FALSE(taken.held());
    EXPECT_EQ(home.kindOf("1-aaaaaaaa.lock"), EntryKind::Missing);
    // The set must be empty, names with a leading dot included, so this covers the lock file and
    // whatever was used to make it.
    EXPECT_EQ(entriesIn(dir), std::set<std::string>{}) << "no temporary of createLocked is left";
    close(ready[0]);
    close(ready[1]);
}

}  // namespace

}  // namespace qxl
