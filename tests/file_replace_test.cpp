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

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "model/file_replace.h"
#include "tests/support/scratch_dir.h"

namespace qxl {

namespace {

class FileReplace : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.made());
        dir = scratch.path();
    }
    void TearDown() override { EXPECT_TRUE(scratch.remove()); }

    std::string file(const std::string& name) const { return dir + "/" + name; }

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
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

mode_t modeOf(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A file with its modification time `age` seconds before now.
void makeAged(const std::string& path, long age)
{
    std::ofstream(path) << "a complete copy";
    timespec times[2] = {};
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= age;
    times[1] = times[0];
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// A process id that belonged to a process that has ended.
pid_t endedProcess()
{
    pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST_F(FileReplace, ANewFileGetsTheUmasksModeAndAReplacedOneKeepsItsOwn)
{
    for (mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        mode_t old = umask(mask);
        std::string path = file("new-" + std::to_string(mask));
        std::string error;
        EXPECT_TRUE(replaceFile(path, "data", &error)) << error;
        umask(old);
        EXPECT_EQ(modeOf(path), 0666 & ~mask) << "umask " << mask;
    }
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
    const std::string longest(255, 'n');  // the longest name a directory holds
    const std::string names[] = {"A.QXL", longest};
    for (const std::string& name : names) {
        std::string error;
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
    kill(running, SIGKILL);
    waitpid(running, nullptr, 0);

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
    ASSERT_EQ(lstat(file("link2").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(lstat(file("dangling").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(contents(file("target")), "new");
    EXPECT_EQ(contents(file("nowhere")), "made");
}

}  // namespace

}  // namespace qxl
