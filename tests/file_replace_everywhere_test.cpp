// What model/file_replace.h promises on every system, POSIX and Windows
// alike (the Windows build runs this under Wine): a file is replaced whole
// and no temporary stays, a file with a second hard link is rewritten in
// place so that both names see the new bytes, a read-only file is refused
// unless forced and then stays read-only, a directory is refused, a missing
// directory is named, and a dead writer's leftover temporary is swept
// while a running writer's stays.  file_replace_test.cpp adds what only
// POSIX has: links followed, FIFOs, sockets, owners and descriptors.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "model/file_replace.h"
#include "tests/support/scratch_dir.h"

namespace qxl {

namespace {

namespace fs = std::filesystem;

std::string readBytes(const std::string& path)
{
    std::ifstream in(fs::u8path(path), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::set<std::string> entriesIn(const std::string& dir)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(fs::u8path(dir))) names.insert(e.path().filename().u8string());
    return names;
}

class FileReplaceEverywhere : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(scratch.made()); }
    std::string file(const std::string& name) const { return scratch.file(name); }

    ScratchDir scratch{"qxl-replace-everywhere"};
};

TEST_F(FileReplaceEverywhere, AFileIsReplacedWholeAndNoTemporaryStays)
{
    std::string error;
    ASSERT_TRUE(replaceFile(file("Lätt.QXL"), "first", &error)) << error;
    ASSERT_TRUE(replaceFile(file("Lätt.QXL"), std::string(70000, '\0') + "end", &error)) << error;
    EXPECT_EQ(readBytes(file("Lätt.QXL")), std::string(70000, '\0') + "end");
    EXPECT_EQ(entriesIn(scratch.path()), std::set<std::string>{"Lätt.QXL"});
    EXPECT_TRUE(fileExists(file("Lätt.QXL")));
    EXPECT_FALSE(fileExists(file("NONE.QXL")));
}

TEST_F(FileReplaceEverywhere, ASecondHardLinkSeesTheNewBytes)
{
    ASSERT_TRUE(replaceFile(file("A.QXL"), "old"));
    fs::create_hard_link(fs::u8path(file("A.QXL")), fs::u8path(file("B.QXL")));
    std::string error;
    ASSERT_TRUE(replaceFile(file("A.QXL"), "new bytes", &error)) << error;
    EXPECT_EQ(readBytes(file("A.QXL")), "new bytes");
    EXPECT_EQ(readBytes(file("B.QXL")), "new bytes") << "the other name of the same file";
    EXPECT_EQ(entriesIn(scratch.path()), (std::set<std::string>{"A.QXL", "B.QXL"}));
}

TEST_F(FileReplaceEverywhere, AReadOnlyFileIsRefusedUnlessForcedAndStaysReadOnly)
{
    ASSERT_TRUE(replaceFile(file("ZQXLEVEL.Z80"), "kept"));
    fs::permissions(fs::u8path(file("ZQXLEVEL.Z80")), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(fileIsReadOnly(file("ZQXLEVEL.Z80")));
    ReplaceError why;
    EXPECT_FALSE(replaceFile(file("ZQXLEVEL.Z80"), "lost", ReplaceOptions{}, &why));
    EXPECT_TRUE(why.readOnly) << why.reason;
    EXPECT_EQ(readBytes(file("ZQXLEVEL.Z80")), "kept");
    ReplaceOptions force;
    force.replaceReadOnly = true;
    ASSERT_TRUE(replaceFile(file("ZQXLEVEL.Z80"), "forced", force, &why)) << why.reason;
    EXPECT_EQ(readBytes(file("ZQXLEVEL.Z80")), "forced");
    EXPECT_TRUE(fileIsReadOnly(file("ZQXLEVEL.Z80")));
    EXPECT_EQ(entriesIn(scratch.path()), std::set<std::string>{"ZQXLEVEL.Z80"});
    fs::permissions(fs::u8path(file("ZQXLEVEL.Z80")), fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(FileReplaceEverywhere, ADirectoryOrAMissingDirectoryIsRefusedAndNamed)
{
    fs::create_directory(fs::u8path(file("DIR.QXL")));
    std::string error;
    EXPECT_FALSE(replaceFile(file("DIR.QXL"), "x", &error));
    EXPECT_EQ(error, "it is a directory");
    EXPECT_FALSE(replaceFile(file("gone/A.QXL"), "x", &error));
    EXPECT_EQ(error, "the directory " + file("gone") + " does not exist");
    EXPECT_EQ(entriesIn(scratch.path()), std::set<std::string>{"DIR.QXL"});
}

TEST_F(FileReplaceEverywhere, ADeadWritersTemporaryIsSweptAndARunningWritersStays)
{
    // Older than this process, as a killed earlier run's would be; no
    // process has the id 2147483600 on either system.
    const std::string dead = file(".qxltmp.2147483600.abcDEF");
    std::ofstream(fs::u8path(dead), std::ios::binary) << "half";
    fs::last_write_time(fs::u8path(dead), fs::last_write_time(fs::u8path(dead)) - std::chrono::hours(1));
    // This process's own, as old: its writer runs.
    const std::string mine = ".qxltmp." + std::to_string(getpid()) + ".ghiJKL";
    std::ofstream(fs::u8path(file(mine)), std::ios::binary) << "mine";
    fs::last_write_time(fs::u8path(file(mine)), fs::last_write_time(fs::u8path(dead)));
    ASSERT_TRUE(replaceFile(file("A.QXL"), "a"));
    EXPECT_EQ(entriesIn(scratch.path()), (std::set<std::string>{"A.QXL", mine}));
}

}  // namespace

}  // namespace qxl
