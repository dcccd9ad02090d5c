// The menu bar: what each menu shows, wrap-around, Esc, and the codes chosen.
#include <gtest/gtest.h>

#include "editor/commands/command_handler.h"
#include "editor/views/layout.h"
#include "editor/commands/menu.h"
#include "editor/commands/menu_bar.h"
#include "editor/commands/menu_table.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "model/course_list.h"
#include "model/project.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/input_noise.h"
#include "tests/support/keys.h"
#include "tests/support/screen_reader.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"

namespace qxl {

namespace {

// Runs menu() on scripted keys against the headless screen, then checks the Command it returns and
// the text and colours read back from the bar. Each test starts from a reset editor with one
// course of 200 by 100. Tests that look at an open menu push their keys in stages, and the
// callback reads the screen while menu() still waits for the next stage; the others push all keys
// at once. A script must be used up exactly, since a key left over would show that menu() returned
// too early.
const int TITLE_X[] = {38, 182, 382};

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first, so that the course is made in an editor that keeps nothing from
        // the test before.
        resetEditor();
        makeCourse(200, 100);
    }
    void TearDown() override
    {
        // Checked after each test: a key menu() did not take fails the test here, even when the
        // returned command was right.
        EXPECT_EQ(pendingKeys(), 0u);
        project().clear();
    }

    // The items menu `m` (1..3) shows while it is open, read off the screen.
    std::vector<std::string> openItems(int m, const std::string& keysToOpen)
    {
        // Filled by the callback while menu() runs. The last stage, Enter, takes the first item,
        // whose command is dropped; it is there only to make menu() return.
        std::vector<std::string> items;
        pushStages({keysToOpen, K_ENTER}, [&](int) {
            // Ten rows, 12 pixels apart, are more than the longest list expected below, so an item
            // too many is read as well and fails the comparison.
            for (int i = 0; i < 10; i++) {
                // Read up to the menu's frame, which decodes as no glyph.
                // Menu 3's items stand left of its title, as far as its
                // widest needs (menuItemsX).
                std::string t = screenText(menuItemsX(m - 1), menuItemsY() + 12 * i, 24);
                // Without a '?' find gives npos, and substr then keeps the whole text.
                t = t.substr(0, t.find('?'));
                // On a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the
                // text becomes empty and the row is skipped.
                t = t.substr(0, t.find_last_not_of(' ') + 1);
                if (!t.empty()) items.push_back(t);
            }
        });
        menu(session(), document());
        // The handler holds a reference to the local `items`, so it must be gone before this
        // function returns.
        setKeysExhaustedHandler(nullptr);
        return items;
    }
};

TEST_F(MenuTest, StartsOnTheFirstTitleWithNoMenuOpen)
{
    int titleColor = 0;
    // Starts as true, the value the test refuses, so a callback that never ran cannot pass for a
    // closed menu.
    bool itemShown = true;
    int firstItemColor = 0;
    // The empty first stage gives a look at the bar before any key. The first Enter opens menu 1,
    // where the second look is taken, and the second Enter chooses its first item.
    pushStages({"", K_ENTER, K_ENTER}, [&](int stage) {
        if (stage == 0) {
            titleColor = textColor(38, menuBarY(), 12);
            itemShown = !screenText(38, menuItemsY()).empty();
        } else {
            firstItemColor = textColor(38, menuItemsY(), 11);
        }
    });
    EXPECT_EQ(menu(session(), document()), Command::PlaceStartPlate);
    EXPECT_EQ(titleColor, LIGHTBLUE);
    EXPECT_FALSE(itemShown);
    EXPECT_EQ(firstItemColor, LIGHTBLUE);
    EXPECT_EQ(screenText(38, menuBarY()), "Nytt element      Inställningar/Ändra      Spara/Ladda");
    EXPECT_EQ(textColor(38, menuBarY(), 12), LIGHTGREEN) << "the highlight is gone on return";
    EXPECT_EQ(screenText(38, menuItemsY()), "") << "the open menu is erased on return";
}

TEST_F(MenuTest, ItemsFollowTheCourseAndItsNumber)
{
    // A row gives the course number, the records put on that course, the menu with the keys that
    // open it, and the items wanted in order. Course 1 has no previous course and course 18 no
    // next one, nor a place to copy to.
    struct Case {
        const char* name;
        int course;
        bool startPlate, hole, slope;
        int menu;
        std::string open;
        std::vector<std::string> want;
    } cases[] = {
        {"empty course", 1, false, false, false, 1, K_ENTER, {"Startplatta", "Hål", "Vägg", "Backe"}},
        {"plate and hole", 1, true, true, false, 1, K_ENTER, {"Vägg", "Backe"}},
        {"slope", 1, false, false, true, 1, K_ENTER, {"Startplatta", "Hål", "Vägg"}},
        {"first course, base only", 1, false, false, false, 2, K_RIGHT + K_ENTER,
         {"Ändra element", "Baninställningar", "Nästa bana", "Kopiera bana", "Översikt", "Stor vy"}},
        {"middle course with elements", 5, true, false, false, 2, K_RIGHT + K_ENTER,
         {"Ändra element", "Ta bort element", "Baninställningar", "Föregående bana", "Nästa bana", "Kopiera bana",
          "Översikt", "Stor vy"}},
        {"last course", 18, false, false, false, 2, K_RIGHT + K_ENTER,
         {"Ändra element", "Baninställningar", "Föregående bana", "Översikt", "Stor vy"}},
        {"files", 1, false, false, false, 3, K_LEFT + K_ENTER,
         {"Ladda projekt", "Spara projekt", "Exportera banor",
#ifdef QXL_LINK
          "Skicka till räknaren", "Hämta från räknaren", "Kabelinställningar",
#endif
          "Avsluta"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's course 1 must go too: a case may use another number, and its course should
        // be the only one there.
        project().clear();
        makeCourse(200, 100, c.course);
        if (c.startPlate) addRecord(ID_STARTPLATE, {0, 50, 50, 0, 0, 10, 10});
        if (c.hole) addRecord(ID_HOLE, {0, 0, 0, 60, 60});
        if (c.slope) addRecord(ID_SLOPE, {10, 10, 5, 5, 5});
        // Wipes what the case before drew, so that none of it can be read as an item.
        cleardevice();
        EXPECT_EQ(openItems(c.menu, c.open), c.want);
    }
}

TEST_F(MenuTest, ChoosingReturnsTheCommandOfTheShownItem)
{
    // The keys start with all menus closed and the first title highlighted. For the Esc case:
    // Enter and Down reach item 2 of menu 1, Esc closes it, the second Esc is ignored, Right goes
    // to menu 2, and two Enters open it and take its first item, ChangeElement.
    struct Case {
        const char* name;
        std::string keys;
        Command code;
    } cases[] = {
        {"first item", K_ENTER + K_ENTER, Command::PlaceStartPlate},
        {"down opens like Enter", K_DOWN + K_DOWN + K_ENTER, Command::PlaceHole},
        {"up wraps to the last item", K_ENTER + K_UP + K_ENTER, Command::PlaceSlope},
        {"down wraps to the first item", K_ENTER + times(4, K_DOWN) + K_ENTER, Command::PlaceStartPlate},
        {"right from menu 3 wraps to menu 1", times(3, K_RIGHT) + K_ENTER + K_ENTER, Command::PlaceStartPlate},
        {"left from menu 1 opens menu 3 at its first item", K_ENTER + K_DOWN + K_LEFT + K_ENTER, Command::Load},
        {"quit is the last of menu 3", K_LEFT + K_ENTER + K_UP + K_ENTER, Command::Quit},
        {"Esc closes, Esc again does nothing", K_ENTER + K_DOWN + K_ESC + K_ESC + K_RIGHT + K_ENTER + K_ENTER, Command::ChangeElement},
        {"other keys change nothing", "x " + K_ENTER + "q" + K_ENTER, Command::PlaceStartPlate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cleardevice();
        pushKeys(c.keys);
        EXPECT_EQ(menu(session(), document()), c.code);
    }
    // The same two Enters that gave PlaceStartPlate above must now give PlaceWall: the command
    // belongs to the item shown on the row, not to the row number.
    project().clear();
    makeCourse(200, 100);
    addRecord(ID_STARTPLATE, {0, 50, 50, 0, 0, 10, 10});
    addRecord(ID_HOLE, {0, 0, 0, 60, 60});
    pushKeys(K_ENTER + K_ENTER);
    EXPECT_EQ(menu(session(), document()), Command::PlaceWall) << "with plate and hole, the first shown item is Vägg";
}

TEST_F(MenuTest, ColourOnEntryIsRestored)
{
    // Yellow is neither the highlight's light blue nor the titles' light green, so a colour left
    // behind by the menu would be noticed.
    setcolor(YELLOW);
    pushKeys(K_ENTER + K_ENTER);
    menu(session(), document());
    EXPECT_EQ(getcolor(), YELLOW);
}

TEST_F(MenuTest, EventsThatAreNoKeystrokeChangeNothing)
{
    // F1 and Ctrl+Z are shortcuts of the bar (below); clicks and the wheel
    // have their own tests (menu_pointer_test.cpp).
    pushKeysAmidNoise(K_LEFT + K_ENTER + K_UP + K_ENTER, false, false, false);
    // Left wraps to menu 3, Enter opens it, Up wraps to its last item and Enter takes it. An event
    // wrongly taken for a key could move the choice off Quit.
    EXPECT_EQ(menu(session(), document()), Command::Quit);
}

// The shortcut keys choose their command at once, with or without a menu
// open; Ctrl with another letter, or Z, S, O, Q without Ctrl, is no
// shortcut.
TEST_F(MenuTest, ShortcutKeysChooseUndoRedoHelpAndTheFileCommands)
{
    // Where keys come before the shortcut, they must be passed over. In the row without Ctrl, a
    // plain s taken as a shortcut would return a save command instead of Load and leave the rest
    // of the keys queued.
    const struct {
        const char* name;
        std::string keys;
        Command code;
    } cases[] = {
        {"Ctrl+Z", K_CTRL + "z", Command::Undo},
        {"Ctrl+Y", K_CTRL + "y", Command::Redo},
        {"Ctrl+Shift+Z", K_SHIFT + K_CTRL + "z", Command::Redo},
        {"F1", K_F1, Command::Help},
        {"Ctrl+O", K_CTRL + "o", Command::Load},
        {"Ctrl+S", K_CTRL + "s", Command::SaveUnderName},
        {"Ctrl+Shift+S", K_SHIFT + K_CTRL + "s", Command::Save},
        {"Ctrl+E", K_CTRL + "e", Command::Export},
        {"Ctrl+Q", K_CTRL + "q", Command::Quit},
        {"Ctrl+Q with menu 1 open", K_ENTER + K_CTRL + "q", Command::Quit},
        {"S, O and Q without Ctrl", "s" + std::string("o") + "q" + K_CTRL + "o", Command::Load},
        {"Ctrl+Z with menu 2 open", K_RIGHT + K_ENTER + K_DOWN + K_CTRL + "z", Command::Undo},
        {"other keys first", K_CTRL + "x" + K_SHIFT + "z" + "z" + K_SHIFT + K_F1 + K_CTRL + "y", Command::Redo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cleardevice();
        pushKeys(c.keys);
        EXPECT_EQ(menu(session(), document()), c.code);
        // Checked per case, because a leftover key would otherwise be read by the next case's
        // menu().
        EXPECT_EQ(pendingKeys(), 0u);
        // Column 182 is where menu 2 stands, the one that the "menu 2 open" case leaves by its
        // shortcut.
        EXPECT_EQ(screenText(182, menuItemsY(), 20), "") << "no menu stays open";
        EXPECT_EQ(screenText(38, menuBarY()), "Nytt element      Inställningar/Ändra      Spara/Ladda");
        EXPECT_EQ(textColor(38, menuBarY()), LIGHTGREEN) << "no title stays highlighted";
    }
}

// The titles stand one after another, six blanks apart, in every language:
// for the Swedish original that is 38, 182 and 382, as the bar always had.
TEST_F(MenuTest, TitlesStandWhereTheTitlesBeforeThemEnd)
{
    // TITLE_X is indexed by menu, so it needs an entry for each of the MENU_COUNT menus.
    for (int m = 0; m < MENU_COUNT; m++) EXPECT_EQ(menuTitleX(m), TITLE_X[m]);
    for (const char* language : {"sv", "en"}) {
        initTranslation(QXL_BINARY_DIR "/share/locale", language);
        EXPECT_EQ(menuTitleX(0), MENU_BAR_X) << language;
        // Starts at 1, since each title is measured from the one before. In Swedish, "Nytt
        // element" is 12 characters and six blanks follow: 18 cells of 8 pixels are 144, and 38 +
        // 144 = 182.
        for (int m = 1; m < MENU_COUNT; m++)
            EXPECT_EQ(menuTitleX(m), menuTitleX(m - 1) + textWidth(tr(menus[m - 1].title)) + 6 * FONT_W)
                << language << ", menu " << m + 1;
    }
    // The language outlives this test, and the other tests compare Swedish texts, so it has to be
    // set back.
    initTranslation(QXL_BINARY_DIR "/share/locale", "sv");
}

}  // namespace

}  // namespace qxl
