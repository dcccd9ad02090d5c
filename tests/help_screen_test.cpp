// The help screen: it lists the keys and one key of any kind closes it.
#include <gtest/gtest.h>

#include <string>

#include "editor/dialogs/help_keys.h"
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
    for (int y = 0; y + FONT_H <= SCREEN_H; y++) {
        std::string t = screenText(20, y, 120);
        if (!t.empty()) all += t + "\n";
    }
    return all;
}

TEST(HelpScreen, ListsEveryKeyAndClosesOnAnyKey)
{
    resetEditor();
    std::string shown;
    pushStages({"", K_LEFT}, [&](int) { shown = shownText(); });
    showHelpScreen(session().hooks);
    setKeysExhaustedHandler(nullptr);
    EXPECT_EQ(pendingKeys(), 0u) << "one arrow, both its bytes, closes the screen";
    EXPECT_NE(shown.find("Tangenter i qxledit"), std::string::npos);
    for (const HelpLine& line : helpLines()) {
        SCOPED_TRACE(line.what.id);
        EXPECT_NE(shown.find(line.what.id), std::string::npos);
        if (line.key != nullptr) {
            EXPECT_NE(shown.find(line.key->id), std::string::npos);
        }
    }
    for (const char* key : {"Ctrl+Z", "Ctrl+Y, Ctrl+Shift+Z", "F1", "Shift+Piltangenterna", "ESC"})
        EXPECT_NE(shown.find(key), std::string::npos) << key;
    EXPECT_NE(shown.find("tryck någon tangent..."), std::string::npos);
    project().clear();
}

TEST(HelpScreen, PointerAndSizeEventsDoNotCloseItButF1Does)
{
    resetEditor();
    pushEvent(pointerEvent(InputKind::PointerPress, 10, 10, PointerButton::Left));
    pushEvent(wheelEvent(10, 10, 1));
    pushEvent(resizeEvent(800, 600));
    pushKeys(K_F1 + "x");
    showHelpScreen(session().hooks);
    EXPECT_EQ(pendingKeys(), 1u) << "F1 closed it; the x is left for what comes next";
    headlessReset();
    project().clear();
}

}  // namespace

}  // namespace qxl
