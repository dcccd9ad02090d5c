// The window's first size on a display, and what it keeps of its last run:
// the choice over a table of displays, the file's text, damage, a
// remembered window that no longer fits or is smaller than the picture at
// 1:1, and the file never written or read through a link or a FIFO, nor
// left as a temporary by a killed write.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/child_run.h"
#include "tests/support/scratch_dir.h"
#include "toolkit/private_files.h"
#include "toolkit/window_memory.h"

namespace qxl {

namespace {

bool sameRect(const ScreenRect& a, const ScreenRect& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

struct DisplayCase {
    ScreenRect usable;
    ScreenRect want;
};

TEST(WindowMemoryTest, FirstWindowIsTheLargestWholeFactorThatFitsCentred)
{
    const DisplayCase cases[] = {
        {{0, 0, 2560, 1600}, {256, 32, 2048, 1536}},     // 2x, the issue's own example
        {{0, 0, 2560, 1560}, {256, 12, 2048, 1536}},     // a panel still leaves 2x
        {{0, 0, 1600, 1200}, {288, 216, 1024, 768}},     // 1.5x room: 1x
        {{0, 0, 3840, 2160}, {896, 312, 2048, 1536}},    // 4K: 3x wide but 2x tall
        {{0, 0, 3072, 2304}, {0, 0, 3072, 2304}},        // exactly 3x
        {{0, 0, 3071, 2304}, {511, 384, 2048, 1536}},    // one point short of 3x
        {{0, 0, 1024, 768}, {0, 0, 1024, 768}},          // exactly 1x
        {{1920, 0, 1920, 1040}, {2368, 136, 1024, 768}}, // a second display to the right
        {{0, 27, 1366, 741}, {189, 27, 988, 741}},       // below 1x: the largest 4:3
        {{0, 0, 0, 0}, {0, 0, 1024, 768}},               // no area known
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.usable.w << "x" << c.usable.h << "+" << c.usable.x << "+" << c.usable.y);
        ScreenRect got = firstWindowRect(c.usable);
        EXPECT_TRUE(sameRect(got, c.want)) << got.x << "," << got.y << " " << got.w << "x" << got.h;
    }
}

TEST(WindowMemoryTest, TheFirstWindowFitsWithItsFrame)
{
    const FrameExtents openbox{21, 1, 5, 1};  // a title bar and thin borders
    const struct {
        ScreenRect usable;
        FrameExtents frame;
        ScreenRect want;
    } cases[] = {
        // 1366 x 768 less a panel: 1x no longer fits under the title bar, so
        // the picture is the largest 4:3 that does, scaled down.
        {{0, 0, 1366, 768}, openbox, {187, 0, 989, 742}},
        {{0, 0, 1366, 768}, {}, {171, 0, 1024, 768}},
        // 2x fits only without a frame; with one the window gets 1x.
        {{0, 0, 2048, 1536}, openbox, {511, 371, 1024, 768}},
        {{0, 0, 2050, 1562}, openbox, {0, 0, 2048, 1536}},
        {{100, 0, 1026, 794}, openbox, {100, 0, 1024, 768}},  // exactly 1x with its frame
        // A frame larger than the area still leaves a picture.
        {{0, 0, 100, 50}, {60, 60, 60, 60}, {-10, -35, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.usable.w << "x" << c.usable.h << " frame " << c.frame.top);
        ScreenRect got = firstWindowRect(c.usable, c.frame);
        EXPECT_TRUE(sameRect(got, c.want)) << got.x << "," << got.y << " " << got.w << "x" << got.h;
        // The window with its frame lies in the area wherever it can.
        if (c.frame.left + c.frame.right + 1 <= c.usable.w && c.frame.top + c.frame.bottom + 1 <= c.usable.h) {
            EXPECT_TRUE(windowMemoryFits(WindowMemory{got, false}, {c.usable}, c.frame));
        }
    }
    // Below 1x only as far as the display makes it so: on 1366 x 768 with
    // a frame, the first window's 989 x 742 is used again, a point less is
    // not, and nor is a forged 1 x 1.
    const struct {
        ScreenRect rect;
        bool fits;
    } small[] = {
        {{187, 0, 989, 742}, true},
        {{0, 0, 989, 742}, true},
        {{187, 0, 988, 742}, false},
        {{187, 0, 989, 741}, false},
        {{0, 0, 1, 1}, false},
    };
    for (const auto& c : small) {
        SCOPED_TRACE(testing::Message() << c.rect.w << "x" << c.rect.h);
        EXPECT_EQ(windowMemoryFits(WindowMemory{c.rect, false}, {{0, 0, 1366, 768}}, openbox), c.fits);
    }
    // A remembered window that fits only without its frame does not fit.
    EXPECT_TRUE(windowMemoryFits(WindowMemory{{0, 0, 1024, 768}, false}, {{0, 0, 1366, 768}}));
    EXPECT_FALSE(windowMemoryFits(WindowMemory{{0, 0, 1024, 768}, false}, {{0, 0, 1366, 768}}, openbox));
}

TEST(WindowMemoryTest, RemembersOnlyWhileTheWindowFitsADisplay)
{
    const std::vector<ScreenRect> two = {{0, 0, 1920, 1050}, {1920, 0, 2560, 1600}};
    const struct {
        ScreenRect rect;
        bool fits;
    } cases[] = {
        {{100, 50, 1024, 768}, true},
        {{2000, 40, 2048, 1536}, true},    // on the second display
        {{1800, 40, 1024, 768}, false},    // across the two
        {{0, 0, 2048, 1536}, false},       // larger than the first display
        {{-10, 0, 1024, 768}, false},      // off the left edge
        {{100, 300, 1024, 768}, false},    // reaching past the first display's foot
        {{896, 50, 1024, 768}, true},      // flush with the first display's right edge
        {{897, 50, 1024, 768}, false},     // one point past it
        {{100, 282, 1024, 768}, true},     // flush with its foot
        {{100, 283, 1024, 768}, false},    // one point past it
        {{0, 0, 1024, 768}, true},         // in its top left corner
        {{2432, 64, 2048, 1536}, true},    // flush with the second display's right and bottom edges
        {{100, 100, 0, 768}, false},       // no pixels
        {{100, 100, 1, 1}, false},         // smaller than the picture at 1:1
        {{100, 100, 1023, 768}, false},    // one point too narrow for it
        {{100, 100, 1024, 767}, false},    // one point too low
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.x << "," << c.rect.y << " " << c.rect.w << "x" << c.rect.h);
        EXPECT_EQ(windowMemoryFits(WindowMemory{c.rect, false}, two), c.fits);
    }
    EXPECT_FALSE(windowMemoryFits(WindowMemory{{0, 0, 1024, 768}, true}, {})) << "no display, nothing fits";
}

TEST(WindowMemoryTest, TheTextGoesBackToTheSameWindow)
{
    for (const WindowMemory& m : {WindowMemory{{-1920, 24, 2048, 1536}, true}, WindowMemory{{0, 0, 640, 480}, false}}) {
        WindowMemory back{{9, 9, 9, 9}, !m.fullScreen};
        ASSERT_TRUE(parseWindowMemory(formatWindowMemory(m), &back)) << formatWindowMemory(m);
        EXPECT_TRUE(sameRect(back.rect, m.rect));
        EXPECT_EQ(back.fullScreen, m.fullScreen);
    }
    EXPECT_EQ(formatWindowMemory(WindowMemory{{10, 20, 2048, 1536}, true}), "qxledit-window 1\n10 20 2048 1536 1\n");
}

TEST(WindowMemoryTest, ADamagedTextIsRefusedAndLeavesTheWindowAlone)
{
    const std::string damaged[] = {
        "",
        "qxledit-window 1\n",
        "qxledit-window 2\n10 20 1024 768 0\n",
        "qxledit-window 1\n10 20 1024 768\n",
        "qxledit-window 1\n10 20 1024 768 2\n",
        "qxledit-window 1\n10 20 1024 768 0",
        "qxledit-window 1\n10 20 1024 768 0\nmore\n",
        "qxledit-window 1\n10  20 1024 768 0\n",
        "qxledit-window 1\n10 20 99999999999999999999 768 0\n",
        "qxledit-window 1\n10 20 - 768 0\n",
        std::string("qxledit-window 1\n10 20 1024 768 0\n") + std::string(1, '\0'),
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        WindowMemory m{{1, 2, 3, 4}, true};
        EXPECT_FALSE(parseWindowMemory(text, &m));
        EXPECT_TRUE(sameRect(m.rect, ScreenRect{1, 2, 3, 4}));
        EXPECT_TRUE(m.fullScreen);
    }
}

class WindowMemoryFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.made());
        dir = scratch.path() + "/config/qxledit";
        file = dir + "/" + WINDOW_MEMORY_FILE;
    }

    static std::string contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    ScratchDir scratch{"qxl-window"};
    std::string dir, file;
};

TEST_F(WindowMemoryFileTest, TheFileIsWrittenWholeAndReadBack)
{
    WindowMemory m;
    std::string problem = "stale";
    EXPECT_FALSE(loadWindowMemory(dir, &m, &problem)) << "no file yet";
    EXPECT_EQ(problem, "") << "which is nothing to report";
    ASSERT_TRUE(saveWindowMemory(dir, WindowMemory{{30, 40, 2048, 1536}, true}, &problem)) << problem;
    ASSERT_TRUE(loadWindowMemory(dir, &m));
    EXPECT_TRUE(sameRect(m.rect, ScreenRect{30, 40, 2048, 1536}));
    EXPECT_TRUE(m.fullScreen);
    ASSERT_TRUE(saveWindowMemory(dir, WindowMemory{{1, 2, 1024, 768}, false}));
    ASSERT_TRUE(loadWindowMemory(dir, &m));
    EXPECT_FALSE(m.fullScreen);
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.insert(e.path().filename());
    EXPECT_EQ(names, std::set<std::string>{WINDOW_MEMORY_FILE}) << "no temporary file is left";

    std::ofstream(file) << "qxledit-window 1\n1 2 1024";
    EXPECT_FALSE(loadWindowMemory(dir, &m, &problem)) << "a cut-off file is ignored";
    EXPECT_EQ(problem, file + " is damaged; it is passed over");
    std::ofstream(file) << std::string(4096, 'x');
    EXPECT_FALSE(loadWindowMemory(dir, &m, &problem)) << "so is a foreign one";
    EXPECT_EQ(problem, file + " is larger than 256 bytes; it is not read");

    // Where the directory cannot be made, nothing is written.
    const std::string blocked = scratch.file("file");
    std::ofstream(blocked) << "x";
    EXPECT_FALSE(saveWindowMemory(blocked + "/qxledit", WindowMemory{{1, 2, 1024, 768}, false}));
}

// Links planted as the file or as a temporary this process would use
// (the old window.new<PID> among them), pointing at a file of the user's or
// nowhere: nothing outside the directory is written, created or truncated,
// and the file never becomes the link.
TEST_F(WindowMemoryFileTest, NoLinkInTheDirectoryIsFollowed)
{
    std::filesystem::create_directories(dir);
    const std::string users = scratch.file("users-file"), dangling = scratch.file("created-outside");
    const std::string pid = std::to_string(getpid());
    for (const std::string& name : {std::string(WINDOW_MEMORY_FILE), "." + std::string(WINDOW_MEMORY_FILE) + ".tmp." + pid,
                                    std::string(WINDOW_MEMORY_FILE) + ".new" + pid}) {
        for (const std::string& target : {users, dangling}) {
            SCOPED_TRACE(name + " -> " + target);
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
            std::ofstream(users) << "the user's own";
            if (target == dangling) std::filesystem::remove(users);
            ASSERT_EQ(symlink(target.c_str(), (dir + "/" + name).c_str()), 0);
            WindowMemory m;
            if (name == WINDOW_MEMORY_FILE) {
                std::string problem;
                EXPECT_FALSE(loadWindowMemory(dir, &m, &problem));
                EXPECT_EQ(problem, file + " is a symbolic link; it is left alone");
            }
            saveWindowMemory(dir, WindowMemory{{1, 2, 1024, 768}, false});
            if (target == users) {
                EXPECT_EQ(contents(users), "the user's own");
            }
            EXPECT_FALSE(std::filesystem::exists(dangling));
            if (name != WINDOW_MEMORY_FILE) {
                EXPECT_FALSE(std::filesystem::is_symlink(file)) << "the file is never the link";
            }
        }
    }
}

// A FIFO as the file would block an open for reading until a writer came:
// the start passes it over at once (in a child with a deadline, so a hang
// fails the test) and the close does not replace it.
TEST_F(WindowMemoryFileTest, AFifoAsTheFileIsPassedOverAtOnce)
{
    std::filesystem::create_directories(dir);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    ChildEnd end = runInChild(
        [&] {
            WindowMemory m;
            std::string problem;
            if (loadWindowMemory(dir, &m, &problem)) return 1;
            if (problem != file + " is not a regular file (a FIFO, a device or a socket); it is left alone") return 2;
            return saveWindowMemory(dir, WindowMemory{{1, 2, 1024, 768}, false}) ? 3 : 0;
        },
        10);
    EXPECT_FALSE(end.hung) << end.describe();
    EXPECT_EQ(end.exitCode, 0);
    EXPECT_TRUE(std::filesystem::is_fifo(file));
}

// An editor killed while it writes the file leaves its temporary; the next
// start sweeps it away.
TEST_F(WindowMemoryFileTest, AKilledWriteLeavesNoTemporaryBehind)
{
    ASSERT_TRUE(saveWindowMemory(dir, WindowMemory{{1, 2, 1024, 768}, false}));
    // What the kill leaves: the temporary made, written in part, never renamed.
    int writer = startChild([&] {
        const std::string temp = dir + "/" + PrivateDir::temporaryName(WINDOW_MEMORY_FILE);
        std::ofstream(temp) << "qxledit-window 1\n1 2";
        ::kill(::getpid(), SIGKILL);
        return 0;
    });
    ChildEnd end = awaitChild(writer, 10);
    ASSERT_EQ(end.exitCode, 128 + SIGKILL) << end.describe();
    const std::string temp = dir + "/." + WINDOW_MEMORY_FILE + ".tmp." + std::to_string(writer);
    ASSERT_TRUE(std::filesystem::exists(temp));
    WindowMemory m;
    ASSERT_TRUE(loadWindowMemory(dir, &m)) << "the file from before the kill is whole";
    EXPECT_FALSE(std::filesystem::exists(temp)) << "swept at the next start";
}

}  // namespace

}  // namespace qxl
