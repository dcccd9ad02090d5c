// What toolkit/private_files.h promises on every system, POSIX and Windows
// alike (the Windows build runs this under Wine): a replacement is whole and
// leaves no temporary, a read takes at most its limit, a lock held through
// one opening of the directory keeps another opening out until it is
// released, a lock file made locked and removed leaves nothing, a dead
// writer's temporary is swept while a live one's stays, and a move never
// goes over an existing name.  private_files_test.cpp adds what only POSIX
// has: links, FIFOs, owners and modes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/scratch_dir.h"
#include "toolkit/private_files.h"

namespace qxl {

namespace {

namespace fs = std::filesystem;

std::set<std::string> entriesIn(const std::string& dir)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(fs::u8path(dir))) names.insert(e.path().filename().u8string());
    return names;
}

class PrivateFilesEverywhere : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.made());
        path = scratch.path() + "/state/qxledit";
        std::string error;
        ASSERT_TRUE(dir.open(path, &error)) << error;
    }

    ScratchDir scratch{"qxl-private-everywhere"};
    std::string path;
    PrivateDir dir;
};

TEST_F(PrivateFilesEverywhere, AReplacementIsWholeAndLeavesNoTemporary)
{
    std::string error, bytes;
    ASSERT_TRUE(dir.replace("recent", "first", &error)) << error;
    ASSERT_TRUE(dir.replace("recent", std::string(100000, 'x'), &error)) << error;
    ASSERT_EQ(dir.read("recent", 100000, &bytes, &error), ReadStatus::Read) << error;
    EXPECT_EQ(bytes, std::string(100000, 'x'));
    EXPECT_EQ(entriesIn(path), std::set<std::string>{"recent"});
    EXPECT_EQ(dir.names(), std::vector<std::string>{"recent"});
    EXPECT_EQ(dir.kindOf("recent"), EntryKind::Regular);
    EXPECT_EQ(dir.kindOf("nothing"), EntryKind::Missing);
}

TEST_F(PrivateFilesEverywhere, AReadTakesAtMostItsLimit)
{
    ASSERT_TRUE(dir.replace("window", "12345"));
    std::string bytes;
    EXPECT_EQ(dir.read("window", 4, &bytes), ReadStatus::TooLarge);
    EXPECT_EQ(bytes, "");
    EXPECT_EQ(dir.read("window", 5, &bytes), ReadStatus::Read);
    EXPECT_EQ(bytes, "12345");
    EXPECT_EQ(dir.read("missing", 5, &bytes), ReadStatus::Missing);
    fs::create_directory(fs::u8path(dir.pathOf("sub")));
    EXPECT_EQ(dir.read("sub", 5, &bytes), ReadStatus::NotRegular);
}

TEST_F(PrivateFilesEverywhere, ALockKeepsAnotherOpeningOutUntilItIsReleased)
{
    PrivateDir other;
    ASSERT_TRUE(other.open(path));
    std::string error;
    PrivateLock held = dir.lock("recent.lock", &error);
    ASSERT_TRUE(held.held()) << error;
    EXPECT_FALSE(other.tryLock("recent.lock").held());
    held.release();
    PrivateLock taken = other.tryLock("recent.lock");
    EXPECT_TRUE(taken.held());
    EXPECT_FALSE(dir.tryLock("recent.lock").held());
}

TEST_F(PrivateFilesEverywhere, ALockFileMadeLockedAndRemovedLeavesNothing)
{
    std::string error;
    PrivateLock own = dir.createLocked("1234.lock", &error);
    ASSERT_TRUE(own.held()) << error;
    EXPECT_EQ(entriesIn(path), std::set<std::string>{"1234.lock"});
    PrivateDir other;
    ASSERT_TRUE(other.open(path));
    EXPECT_FALSE(other.tryLock("1234.lock").held()) << "the editor that made it holds it";
    dir.removeLocked(&own);
    EXPECT_FALSE(own.held());
    EXPECT_TRUE(entriesIn(path).empty());
}

TEST_F(PrivateFilesEverywhere, ADeadWritersTemporaryIsSweptAndALiveOnesStays)
{
    // No process has this id on either system (POSIX pids and Windows
    // process ids stay far below it).
    const std::string dead = ".recent.tmp.2147483600";
    const std::string live = PrivateDir::temporaryName("recent");
    std::ofstream(fs::u8path(dir.pathOf(dead)), std::ios::binary) << "half";
    std::ofstream(fs::u8path(dir.pathOf(live)), std::ios::binary) << "mine";
    EXPECT_TRUE(PrivateDir::isTemporaryName(dead));
    EXPECT_TRUE(PrivateDir::isTemporaryName(live));
    EXPECT_FALSE(PrivateDir::isTemporaryName("recent"));
    dir.sweep();
    EXPECT_EQ(entriesIn(path), std::set<std::string>{live});
}

TEST_F(PrivateFilesEverywhere, AMoveNeverGoesOverAnExistingName)
{
    PrivateDir aside;
    std::string error;
    ASSERT_TRUE(aside.openInside(dir, "aside", &error)) << error;
    ASSERT_TRUE(dir.replace("work.qxr", "work"));
    ASSERT_TRUE(aside.replace("old.qxr", "old"));
    EXPECT_FALSE(dir.moveTo("work.qxr", aside, "old.qxr", &error));
    std::string bytes;
    EXPECT_EQ(aside.read("old.qxr", 10, &bytes), ReadStatus::Read);
    EXPECT_EQ(bytes, "old");
    ASSERT_TRUE(dir.moveTo("work.qxr", aside, "new.qxr", &error)) << error;
    EXPECT_EQ(dir.kindOf("work.qxr"), EntryKind::Missing);
    EXPECT_EQ(aside.read("new.qxr", 10, &bytes), ReadStatus::Read);
    EXPECT_EQ(bytes, "work");
}

}  // namespace

}  // namespace qxl
