// The help screen: it lists the keys and one key of any kind closes it.
#include <gtest/gtest.h>

#include <string>

#include "editor/commands/help_keys.h"
#include "editor/dialogs/help_screen.h"
#include "model/course_list.h"
#include "model/project.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/screen_reader.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"

namespace qxl {

namespace {

// Every text on the screen, line by line, at the help screen's two columns.
std::string shownText()
{
    std::string all;
    // Tries every pixel row, not just multiples of the font height, so a line is found wherever it
    // starts; rows that read as nothing are skipped. The bound keeps the last row's full glyph
    // height on the screen.
    for (int y = 0; y + FONT_H <= SCREEN_H; y++) {
        std::string t = screenText(20, y, 120);
        if (!t.empty()) all += t + "\n";
    }
    return all;
}

TEST(HelpScreen, ListsEveryKeyOnItsPagesAndClosesOnAnyOtherKey)
{
    resetEditor();
    const std::size_t pages = helpPages(helpLines()).size();
    // Stops here rather than going on, because `pages - 2` below is an index and would wrap round
    // with a single page.
    ASSERT_GE(pages, 2u) << "the keys need more than one page";
    // Every page in turn, a PageDown past the last and a PageUp back, each
    // leaving the screen open; then an arrow closes it.
    std::vector<std::string> seen, numbers;
    std::vector<std::string> stages(1, "");
    for (std::size_t p = 1; p < pages; p++) stages.push_back(K_PAGE_DOWN);
    stages.push_back(K_PAGE_DOWN);
    stages.push_back(K_PAGE_UP);
    stages.push_back(K_LEFT);
    // The callback sees the screen after each stage but the last, whose arrow has closed it. With
    // 2 pages the stages are "", PageDown, PageDown, PageUp, Left, and `seen` holds pages 1, 2, 2,
    // 1.
    pushStages(stages, [&](int) {
        seen.push_back(shownText());
        numbers.push_back(screenText(SCREEN_W - 20 - 8 * FONT_W, 20, 8));
    });
    showHelpScreen(session().hooks, helpLines());
    // The callback refers to this test's local vectors, so no handler may stay behind when they
    // go.
    setKeysExhaustedHandler(nullptr);
    EXPECT_EQ(pendingKeys(), 0u) << "one arrow, both its bytes, closes the screen";
    ASSERT_EQ(seen.size(), pages + 2);
    EXPECT_EQ(seen[pages], seen[pages - 1]) << "PageDown on the last page stays there";
    EXPECT_EQ(seen[pages + 1], seen[pages - 2]) << "PageUp goes back a page";
    std::string all;
    // Only the first `pages` pictures are the pages in order; the two after them are the repeats
    // compared above.
    for (std::size_t p = 0; p < pages; p++) {
        const std::string number = std::to_string(p + 1) + "/" + std::to_string(pages);
        EXPECT_NE(seen[p].find("Tangenter i qxledit"), std::string::npos) << p;
        EXPECT_NE(seen[p].find("tryck någon tangent..."), std::string::npos) << p;
        EXPECT_NE(seen[p].find("PageDown/PageUp"), std::string::npos) << p;
        EXPECT_NE(numbers[p].find(number), std::string::npos) << numbers[p];
        all += seen[p];
    }
    for (const HelpLine& line : helpLines()) {
        SCOPED_TRACE(line.what.id);
        EXPECT_NE(all.find(line.what.id), std::string::npos);
        if (line.key != nullptr) {
            EXPECT_NE(all.find(line.key->id), std::string::npos);
        }
    }
    // Spelled out by hand, since the loop above takes its expectations from helpLines() itself and
    // could not notice a key missing there.
    for (const char* key : {"Ctrl+Z", "Ctrl+Y, Ctrl+Shift+Z", "Ctrl+N", "F1", "Shift+Piltangenterna", "ESC"})
        EXPECT_NE(all.find(key), std::string::npos) << key;
    project().clear();
}

TEST(HelpScreen, TheWheelTurnsThePages)
{
    resetEditor();
    std::vector<std::string> seen;
    // Four stages give three pictures: the x closes the screen before a fourth can be taken.
    pushEventStages({{}, {wheelEvent(10, 10, -1)}, {wheelEvent(10, 10, 1)}, {keyEvent('x')}},
                    [&](int) { seen.push_back(shownText()); });
    showHelpScreen(session().hooks, helpLines());
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NE(seen[1], seen[0]) << "a wheel step towards the user is the next page";
    EXPECT_EQ(seen[2], seen[0]) << "and one away the page before";
    project().clear();
}

TEST(HelpScreen, PointerAndSizeEventsDoNotCloseItButF1Does)
{
    resetEditor();
    pushEvent(pointerEvent(InputKind::PointerPress, 10, 10, PointerButton::Left));
    pushEvent(wheelEvent(10, 10, 1));
    pushEvent(resizeEvent(800, 600));
    pushKeys(K_F1 + "x");
    showHelpScreen(session().hooks, helpLines());
    // Had the press, the wheel or the resize closed the screen, F1 would still be waiting with the
    // x and the count would be above one.
    EXPECT_EQ(pendingKeys(), 1u) << "F1 closed it; the x is left for what comes next";
    headlessReset();
    project().clear();
}

}  // namespace

}  // namespace qxl
