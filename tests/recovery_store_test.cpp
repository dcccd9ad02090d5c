// The recovery directory on a real disk: private directories, one file pair
// per running editor, the work of ended editors found once, moved aside and
// never lost, and nothing left after a clean end.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "editor/document/recovery_store.h"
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

    // Leaves the orphan `name`, claims it as the only one and moves it
    // aside; *moved gets the file it became.
    void moveOrphanAside(RecoveryStore& store, const std::string& name, std::string* moved)
    {
        leaveOrphan(name);
        std::vector<OrphanRecovery> found = store.claimOrphans();
        ASSERT_EQ(found.size(), 1u);
        *moved = store.moveAside(&found[0]);
        ASSERT_FALSE(moved->empty());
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
        std::string moved;
        ASSERT_NO_FATAL_FAILURE(moveOrphanAside(store, "M" + std::to_string(i), &moved));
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


// A file pair left by an ended editor, written by hand: NAME.qxr holding a
// valid record.
void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// aside/ made a link to a directory of the user's: the move is refused and
// nothing there is touched, nor is the orphan lost.
TEST_F(RecoveryStoreTest, AsideAsALinkIsRefusedAndItsTargetUntouched)
{
    const std::string users = root + "/users";
    fs::create_directories(users);
    for (int i = 0; i < 7; i++) writeFile(users + "/2026010" + std::to_string(i) + "T000000.000000000Z-1-0000000" +
                                              std::to_string(i) + ".qxr", "mine");
    leaveOrphan("ORPHAN");
    ASSERT_EQ(symlink(users.c_str(), (dir + "/aside").c_str()), 0);
    RecoveryStore store;
    ASSERT_TRUE(store.open(dir));
    std::vector<OrphanRecovery> found = store.claimOrphans();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(store.moveAside(&found[0]), "");
    EXPECT_EQ(filesIn(users).size(), 7u) << "none of the user's files moved in or deleted";
    std::vector<OrphanRecovery> again = store.claimOrphans();
    ASSERT_EQ(again.size(), 1u) << "the orphan stays where it was";
    EXPECT_EQ(again[0].record.projectName, "ORPHAN");
    store.release(&again[0]);
}

// In a real aside/, the pruning only counts and removes what the store moved
// there, never other files, however they are named.
TEST_F(RecoveryStoreTest, PruningRemovesOnlyFilesTheStoreMovedAside)
{
    fs::create_directories(dir + "/aside");
    fs::permissions(dir, fs::perms::owner_all);
    fs::permissions(dir + "/aside", fs::perms::owner_all);
    const std::set<std::string> foreign = {"a.qxr", "00000000T000000.000000000Z-x.qxr",
                                           "20260101T000000.000000000Z-12-0000000g.qxr", "notes.txt"};
    for (const std::string& name : foreign) writeFile(dir + "/aside/" + name, "not the store's");
    RecoveryStore store;
    ASSERT_TRUE(store.open(dir));
    for (int i = 0; i < 7; i++) {
        std::string moved;
        ASSERT_NO_FATAL_FAILURE(moveOrphanAside(store, "M" + std::to_string(i), &moved));
    }
    std::set<std::string> left = filesIn(dir + "/aside");
    for (const std::string& name : foreign) EXPECT_EQ(left.count(name), 1u) << name;
    EXPECT_EQ(left.size(), foreign.size() + qxl::RECOVERY_ASIDE_KEPT);
}

// A dangling link under a lock file's name, or under an orphan's lock: the
// sweep and the claim never create the link's target.
TEST_F(RecoveryStoreTest, NoLinkInTheDirectoryIsFollowed)
{
    RecoveryStore store;
    ASSERT_TRUE(store.open(dir));
    const std::string outside = root + "/created-outside";
    ASSERT_EQ(symlink(outside.c_str(), (dir + "/9999-deadbeef.lock").c_str()), 0);
    writeFile(dir + "/8888-deadbeef.qxr", qxl::encodeRecovery(record("LINKED")));
    ASSERT_EQ(symlink((outside + "2").c_str(), (dir + "/8888-deadbeef.lock").c_str()), 0);
    ASSERT_EQ(symlink((root + "/users-work.qxr").c_str(), (dir + "/7777-deadbeef.qxr").c_str()), 0);
    writeFile(root + "/users-work.qxr", qxl::encodeRecovery(record("USERS")));
    EXPECT_TRUE(store.claimOrphans().empty());
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_FALSE(fs::exists(outside + "2"));
    EXPECT_TRUE(fs::exists(root + "/users-work.qxr"));
}

// A FIFO under a recovery file's name would block an open for reading; the
// claim passes it over at once.  Run in a child that an alarm ends, so that
// a hang fails the test instead of stopping the suite.
TEST_F(RecoveryStoreTest, AFifoUnderARecoveryFilesNameIsPassedOver)
{
    RecoveryStore store;
    ASSERT_TRUE(store.open(dir));
    ASSERT_EQ(mkfifo((dir + "/5555-deadbeef.qxr").c_str(), 0600), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(10);
        RecoveryStore other;
        if (!other.open(dir)) _exit(2);
        _exit(other.claimOrphans().empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "blocked until the alarm";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(RecoveryStoreTest, ADirectoryThatIsNotTheUsersOwnIsRefused)
{
    std::string error;
    fs::create_directories(dir);
    // Writable by the group is as open as writable by everyone.
    for (const char* mode : {"0777", "0770", "0775", "0730", "0703"}) {
        ASSERT_EQ(chmod(dir.c_str(), static_cast<mode_t>(std::stoi(mode, nullptr, 8))), 0);
        EXPECT_FALSE(RecoveryStore().open(dir, &error)) << mode;
        EXPECT_EQ(error, dir + " may be written by other users (mode " + mode + "); it must be 0700");
        EXPECT_EQ(filesIn(dir).size(), 0u) << "no lock taken there";
    }
    ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
    RecoveryStore readable;
    EXPECT_TRUE(readable.open(dir, &error)) << "read access alone is taken away: " << error;
    struct stat st {};
    ASSERT_EQ(stat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    readable.close();

    const std::string linked = root + "/linked";
    ASSERT_EQ(symlink(dir.c_str(), linked.c_str()), 0);
    EXPECT_FALSE(RecoveryStore().open(linked, &error));
    EXPECT_EQ(error, linked + " is a symbolic link; it must be a directory of its own");

}

TEST_F(RecoveryStoreTest, ADirectoryOfAnotherUserIsRefused)
{
    if (geteuid() != 0) GTEST_SKIP() << "only root can hand a directory to another user (chown)";
    std::string error;
    fs::create_directories(dir);
    ASSERT_EQ(chmod(dir.c_str(), 0700), 0);
    ASSERT_EQ(chown(dir.c_str(), 1000, 1000), 0);
    EXPECT_FALSE(RecoveryStore().open(dir, &error));
    EXPECT_EQ(error, dir + " belongs to user 1000, not to this user (0)");
}

// What a kill during start-up or during a write leaves: temporaries whose
// writer is gone go, a running writer's stay.
TEST_F(RecoveryStoreTest, TemporariesOfEndedWritersAreSweptAway)
{
    pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const std::string dead = std::to_string(ended) + "-0badf00d";
    const std::string alive = std::to_string(getppid()) + "-0badf00d";
    auto temporaries = [](const std::string& id, pid_t writer) {
        const std::string pid = std::to_string(writer);
        return std::vector<std::string>{"." + id + ".lock.tmp." + pid, "." + id + ".qxr.tmp." + pid};
    };
    RecoveryStore store;
    ASSERT_TRUE(store.open(dir));
    for (const std::string& name : temporaries(dead, ended)) writeFile(dir + "/" + name, "half");
    for (const std::string& name : temporaries(alive, getppid())) writeFile(dir + "/" + name, "half");
    EXPECT_TRUE(store.claimOrphans().empty());
    std::set<std::string> left = filesIn(dir);
    for (const std::string& name : temporaries(dead, ended)) EXPECT_EQ(left.count(name), 0u) << name;
    for (const std::string& name : temporaries(alive, getppid())) EXPECT_EQ(left.count(name), 1u) << name;
}

// A write whose rename fails (a directory stands under the recovery file's
// name) is a failure: reported, the temporary gone, nothing claimed written.
TEST_F(RecoveryStoreTest, AFailedRenameIsReportedAsAFailure)
{
    RecoveryStore store;
    ASSERT_TRUE(store.open(dir));
    ASSERT_TRUE(store.write(record("FIRST")));
    fs::remove(store.ownPath());
    fs::create_directory(store.ownPath());
    std::string error;
    EXPECT_FALSE(store.write(record("SECOND"), &error));
    EXPECT_EQ(error.rfind("cannot write " + store.ownPath() + ": ", 0), 0u) << error;
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_FALSE(qxl::PrivateDir::isTemporaryName(e.path().filename())) << e.path();
    EXPECT_TRUE(fs::is_directory(store.ownPath()));
}

// aside/ refused (a link, writable by the group, a file): asideUsable says
// so, with the reason the offer shows.
TEST_F(RecoveryStoreTest, ARefusedAsideIsNamedWithItsReason)
{
    RecoveryStore store;
    ASSERT_TRUE(store.open(dir));
    std::string error;
    qxl::DirProblem problem = qxl::DirProblem::None;
    EXPECT_TRUE(store.asideUsable(&error, &problem)) << error;
    fs::remove(dir + "/aside");
    const std::string aside = dir + "/aside";
    struct Case {
        std::function<void()> make;
        qxl::DirProblem problem;
        std::string error;
    } cases[] = {
        {[&] { symlink(root.c_str(), aside.c_str()); }, qxl::DirProblem::Link,
         aside + " is a symbolic link; it must be a directory of its own"},
        {[&] { mkdir(aside.c_str(), 0700); chmod(aside.c_str(), 0770); }, qxl::DirProblem::OpenToOthers,
         aside + " may be written by other users (mode 0770); it must be 0700"},
        {[&] { writeFile(aside, "x"); }, qxl::DirProblem::NotADirectory, aside + " is not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        fs::remove(aside);
        c.make();
        EXPECT_FALSE(store.asideUsable(&error, &problem));
        EXPECT_EQ(problem, c.problem);
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
