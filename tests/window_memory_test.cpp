// The window's first size on a display, and what it keeps of its last run:
// the choice over a table of displays, the file's text, damage, and a
// remembered window that no longer fits.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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
        {{100, 100, 0, 768}, false},       // no pixels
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

TEST(WindowMemoryTest, ThePathFollowsXdgConfigHome)
{
    EXPECT_EQ(windowMemoryPath("/c", "/h"), "/c/qxledit/window");
    EXPECT_EQ(windowMemoryPath("relative", "/h"), "/h/.config/qxledit/window");
    EXPECT_EQ(windowMemoryPath(nullptr, "/h"), "/h/.config/qxledit/window");
    EXPECT_EQ(windowMemoryPath("", nullptr), "");
}

TEST(WindowMemoryTest, TheFileIsWrittenWholeAndReadBack)
{
    char tmpl[] = "/tmp/qxl-window-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    const std::string path = windowMemoryPath(dir.c_str(), nullptr);

    WindowMemory m;
    EXPECT_FALSE(loadWindowMemory(path, &m)) << "no file yet";
    ASSERT_TRUE(saveWindowMemory(path, WindowMemory{{30, 40, 2048, 1536}, true})) << "makes the directory";
    ASSERT_TRUE(loadWindowMemory(path, &m));
    EXPECT_TRUE(sameRect(m.rect, ScreenRect{30, 40, 2048, 1536}));
    EXPECT_TRUE(m.fullScreen);
    ASSERT_TRUE(saveWindowMemory(path, WindowMemory{{1, 2, 1024, 768}, false}));
    ASSERT_TRUE(loadWindowMemory(path, &m));
    EXPECT_FALSE(m.fullScreen);
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir + "/qxledit")) entries += e.is_regular_file();
    EXPECT_EQ(entries, 1) << "no temporary file is left";

    std::ofstream(path) << "qxledit-window 1\n1 2 1024";
    EXPECT_FALSE(loadWindowMemory(path, &m)) << "a cut-off file is ignored";
    std::ofstream(path) << std::string(4096, 'x');
    EXPECT_FALSE(loadWindowMemory(path, &m)) << "so is a foreign one";

    // Where the directory cannot be made, nothing is written.
    const std::string blocked = dir + "/file";
    std::ofstream(blocked) << "x";
    EXPECT_FALSE(saveWindowMemory(blocked + "/qxledit/window", WindowMemory{{1, 2, 1024, 768}, false}));
    std::filesystem::remove_all(dir);
}

}  // namespace

}  // namespace qxl
