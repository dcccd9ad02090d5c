// The recovery directory on a real disk: private directories, one file pair
// per running editor, the work of ended editors found once, moved aside and
// never lost, and nothing left after a clean end.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "editor/recovery_store.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using qxl::OrphanRecovery;
using qxl::RecoveryRecord;
using qxl::RecoveryStore;

class RecoveryStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.made());
        root = scratch.path();
        dir = root + "/state/qxledit";
    }

    static RecoveryRecord record(const std::string& name)
    {
        RecoveryRecord r;
        r.writtenAt = 1798112096;
        r.projectName = name;
        r.workingDirectory = "/work";
        r.projectBytes = std::string("\0", 1) + name;
        return r;
    }

    // The work of an editor that ended without a clean end: its store goes
    // away without close(), which drops the lock as a crash would.
    void leaveOrphan(const std::string& name)
    {
        RecoveryStore ended;
        ASSERT_TRUE(ended.open(dir));
        ASSERT_TRUE(ended.write(record(name)));
    }

    std::set<std::string> filesIn(const std::string& d) const
    {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(d))
            if (e.is_regular_file()) names.insert(e.path().filename());
        return names;
    }

    static std::string contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    qxl::ScratchDir scratch{"qxl-store"};
    std::string root, dir;
};

TEST(RecoveryDirectoryTest, FollowsXdgStateHomeThenHome)
{
    struct Case {
        const char* xdg;
        const char* home;
        const char* want;
    } cases[] = {
        {"/s", "/h", "/s/qxledit"},
        {nullptr, "/h", "/h/.local/state/qxledit"},
        {"", "/h", "/h/.local/state/qxledit"},
        {"relative/dir", "/h", "/h/.local/state/qxledit"},  // not absolute: ignored, as XDG says
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qxl::recoveryDirectory(c.xdg, c.home), c.want)
            << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
}

TEST_F(RecoveryStoreTest, OpenCreatesPrivateDirectories)
{
    RecoveryStore store;
    std::string error;
    ASSERT_TRUE(store.open(dir, &error)) << error;
    for (const std::string& d : {root + "/state", dir}) {
        struct stat st {};
        ASSERT_EQ(stat(d.c_str(), &st), 0) << d;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << d;
    }
    RecoveryStore blocked;
    std::ofstream(root + "/file") << "x";
    EXPECT_FALSE(blocked.open(root + "/file/qxledit", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(blocked.write(record("X")));
    EXPECT_FALSE(RecoveryStore().open("", &error));
}

TEST_F(RecoveryStoreTest, RunningEditorsKeepApartAndNeverOfferEachOthersWork)
{
    RecoveryStore a, b;
    ASSERT_TRUE(a.open(dir));
    ASSERT_TRUE(b.open(dir));
    EXPECT_NE(a.ownPath(), b.ownPath());
    ASSERT_TRUE(a.write(record("A.QXL")));
    ASSERT_TRUE(b.write(record("B.QXL")));
    ASSERT_TRUE(a.write(record("A2.QXL")));  // replaced whole, no temporaries left
    EXPECT_TRUE(a.claimOrphans().empty());
    EXPECT_TRUE(b.claimOrphans().empty());
    RecoveryRecord back;
    ASSERT_TRUE(qxl::decodeRecovery(contents(a.ownPath()), &back));
    EXPECT_EQ(back.projectName, "A2.QXL");
    ASSERT_TRUE(qxl::decodeRecovery(contents(b.ownPath()), &back));
    EXPECT_EQ(back.projectName, "B.QXL");
    EXPECT_EQ(filesIn(dir).size(), 4u) << "two locks and two recovery files";
}

// A process killed outright: the kernel drops its lock, so the next editor
// offers its work, and only one editor at a time holds the offer.
TEST_F(RecoveryStoreTest, WorkOfAKilledEditorIsOfferedToOneEditorAtATime)
{
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RecoveryStore store;
        if (!store.open(dir) || !store.write(record("KILLED.QXL"))) _exit(1);
        raise(SIGKILL);
        _exit(2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    RecoveryStore first, second;
    ASSERT_TRUE(first.open(dir));
    ASSERT_TRUE(second.open(dir));
    std::vector<OrphanRecovery> found = first.claimOrphans();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_FALSE(found[0].damaged);
    EXPECT_EQ(found[0].record.projectName, "KILLED.QXL");
    EXPECT_EQ(found[0].record.projectBytes, record("KILLED.QXL").projectBytes);
    EXPECT_TRUE(second.claimOrphans().empty()) << "claimed by the first";
    first.release(&found[0]);
    std::vector<OrphanRecovery> again = second.claimOrphans();
    ASSERT_EQ(again.size(), 1u) << "released, so offered again";
    second.release(&again[0]);
}

TEST_F(RecoveryStoreTest, OrphansComeNewestFirst)
{
    for (int i = 0; i < 3; i++) {
        RecoveryStore ended;
        ASSERT_TRUE(ended.open(dir));
        RecoveryRecord r = record("P" + std::to_string(i));
        r.writtenAt = 1000 + (i * 7) % 3;  // 1000, 1001, 1002 in the order 0, 2, 1
        ASSERT_TRUE(ended.write(r));
    }
    RecoveryStore store;
    ASSERT_TRUE(store.open(dir));
    std::vector<OrphanRecovery> found = store.claimOrphans();
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].record.projectName, "P2");
    EXPECT_EQ(found[1].record.projectName, "P1");
    EXPECT_EQ(found[2].record.projectName, "P0");
    for (OrphanRecovery& o : found) store.release(&o);
}

TEST_F(RecoveryStoreTest, MovingAsideKeepsTheFiveLastMoved)
{
    RecoveryStore store;
    ASSERT_TRUE(store.open(dir));
    for (int i = 0; i < 7; i++) {
        leaveOrphan("M" + std::to_string(i));
        std::vector<OrphanRecovery> found = store.claimOrphans();
        ASSERT_EQ(found.size(), 1u);
        std::string moved = store.moveAside(&found[0]);
        ASSERT_FALSE(moved.empty());
        RecoveryRecord back;
        ASSERT_TRUE(qxl::decodeRecovery(contents(moved), &back));
        EXPECT_EQ(back.projectName, "M" + std::to_string(i));
    }
    std::set<std::string> kept;
    for (const std::string& name : filesIn(dir + "/aside")) {
        RecoveryRecord back;
        ASSERT_TRUE(qxl::decodeRecovery(contents(dir + "/aside/" + name), &back));
        kept.insert(back.projectName);
    }
    EXPECT_EQ(kept, (std::set<std::string>{"M2", "M3", "M4", "M5", "M6"}));
    EXPECT_EQ(filesIn(dir).size(), 1u) << "only this editor's lock is left";
}

TEST_F(RecoveryStoreTest, ADamagedFileIsReportedAndKeptByteForByte)
{
    leaveOrphan("GOOD.QXL");
    std::string path;
    for (const std::string& name : filesIn(dir))
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".qxr") == 0) path = dir + "/" + name;
    ASSERT_FALSE(path.empty());
    std::string bytes = contents(path);
    bytes[bytes.size() / 2] ^= 0x10;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

    RecoveryStore store;
    ASSERT_TRUE(store.open(dir));
    std::vector<OrphanRecovery> found = store.claimOrphans();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0].damaged);
    std::string moved = store.moveAside(&found[0]);
    EXPECT_NE(moved.find("-damaged"), std::string::npos) << moved;
    EXPECT_EQ(contents(moved), bytes);
    EXPECT_TRUE(store.claimOrphans().empty());
}

TEST_F(RecoveryStoreTest, ACleanEndLeavesNothingAndDiscardKeepsTheLock)
{
    RecoveryStore store;
    ASSERT_TRUE(store.open(dir));
    ASSERT_TRUE(store.write(record("X.QXL")));
    store.discard();
    EXPECT_FALSE(fs::exists(store.ownPath()));
    EXPECT_EQ(filesIn(dir).size(), 1u) << "the lock stays while the editor runs";
    ASSERT_TRUE(store.write(record("X.QXL")));
    store.close();
    EXPECT_TRUE(filesIn(dir).empty());
}

// A lock file of an ended editor that left no work goes; a running
// editor's stays.
TEST_F(RecoveryStoreTest, LockFilesOfEndedEditorsWithoutWorkAreRemoved)
{
    { RecoveryStore ended; ASSERT_TRUE(ended.open(dir)); }
    RecoveryStore running;
    ASSERT_TRUE(running.open(dir));
    ASSERT_EQ(filesIn(dir).size(), 2u);

    RecoveryStore store;
    ASSERT_TRUE(store.open(dir));
    EXPECT_TRUE(store.claimOrphans().empty());
    EXPECT_EQ(filesIn(dir).size(), 2u) << "the running editor's lock and this one's";
    running.close();
    store.close();
    EXPECT_TRUE(filesIn(dir).empty());
}

}  // namespace
