// The menu bar under the pointer: clicks on titles open and close menus, a
// click on a line chooses it, hovering highlights, a click outside closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/commands/command_handler.h"
#include "editor/views/layout.h"
#include "editor/commands/menu.h"
#include "editor/commands/menu_hit.h"
#include "editor/commands/menu_table.h"
#include "editor/text/translation.h"
#include "model/course_list.h"
#include "model/project.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/pointer_script.h"
#include "tests/support/screen_reader.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"

namespace qxl {

namespace {

using Events = std::vector<InputEvent>;

class MenuPointerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetEditor();
        makeCourse(200, 100);
    }
    void TearDown() override
    {
        setKeysExhaustedHandler(nullptr);
        EXPECT_EQ(pendingKeys(), 0u);
        project().clear();
    }
};

Events keys(const std::string& k)
{
    Events out;
    for (std::size_t i = 0; i < k.size(); i++) {
        if (k[i] == '\0' && i + 1 < k.size())
            out.push_back(keyEvent(KEY_EXTENDED, static_cast<unsigned char>(k[++i])));
        else if (static_cast<unsigned char>(k[i]) < 0x20)
            out.push_back(keyEvent(static_cast<unsigned char>(k[i])));
        else
            out.push_back(textEvent(static_cast<unsigned char>(k[i])));
    }
    return out;
}

// What the screen shows of menu m's line n (from 1): its text and colour.
std::string lineText(int m, int n)
{
    std::string t = screenText(menuItemsX(m - 1), menuItemsY() + MENU_ITEM_SPACING * (n - 1), 24);
    t = t.substr(0, t.find('?'));  // the frame decodes as no glyph
    return t.substr(0, t.find_last_not_of(' ') + 1);
}

int lineColor(int m, int n)
{
    return textColor(menuItemsX(m - 1), menuItemsY() + MENU_ITEM_SPACING * (n - 1), 2);
}

int titleColor(int m)
{
    return textColor(menuTitleX(m - 1), menuBarY(), 2);
}

// A title covers the cells its text is drawn in, counted as the screen's
// characters (Ä is one cell), and nothing around them.
TEST_F(MenuPointerTest, TitlesCoverTheCellsOfTheirText)
{
    const int top = menuBarY(), bottom = menuBarY() + FONT_H - 1;
    const struct {
        int m;
        int cells;
    } titles[] = {{1, 12}, {2, 19}, {3, 11}};
    for (const auto& t : titles) {
        SCOPED_TRACE(t.m);
        const int left = menuTitleX(t.m - 1), right = left + FONT_W * t.cells - 1;
        EXPECT_EQ(menuTitleAt(left, top), t.m);
        EXPECT_EQ(menuTitleAt(right, bottom), t.m);
        EXPECT_EQ(menuTitleAt(left - 1, top), 0);
        EXPECT_EQ(menuTitleAt(right + 1, bottom), 0);
        EXPECT_EQ(menuTitleAt(left, top - 1), 0);
        EXPECT_EQ(menuTitleAt(right, bottom + 1), 0);
    }
}

// The number of screen cells of a UTF-8 text: one per character.
int cellsOf(const char* text)
{
    int cells = 0;
    for (const char* p = text; *p != '\0'; p++)
        if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80) cells++;
    return cells;
}

// In every language a title covers the cells of its own translated text: a
// click in the gap after a short translation opens nothing.
TEST_F(MenuPointerTest, TitlesCoverTheCellsOfTheirTranslatedText)
{
    const int top = menuBarY(), bottom = menuBarY() + FONT_H - 1;
    for (const char* language : {"en", "sv"}) {
        SCOPED_TRACE(language);
        initTranslation(QXL_BINARY_DIR "/share/locale", language);
        for (int m = 1; m <= MENU_COUNT; m++) {
            const char* title = tr(menus[m - 1].title);
            SCOPED_TRACE(title);
            const int left = menuTitleX(m - 1), right = left + FONT_W * cellsOf(title) - 1;
            EXPECT_EQ(menuTitleAt(left, top), m);
            EXPECT_EQ(menuTitleAt(right, bottom), m);
            EXPECT_EQ(menuTitleAt(right + 1, top), 0) << "the gap after the title";
            EXPECT_EQ(menuTitleAt(left - 1, bottom), 0);
        }
    }
    EXPECT_NE(cellsOf(tr(menus[1].title)), 0);
    initTranslation(QXL_BINARY_DIR "/share/locale", "en");
    EXPECT_STRNE(tr(menus[1].title), menus[1].title.id) << "no English catalog: the test would only see Swedish";
    initTranslation(QXL_BINARY_DIR "/share/locale", "sv");
}

// The lines of an open menu meet halfway between their texts and end at the
// frame.
TEST_F(MenuPointerTest, LinesShareTheSpacingBetweenTheirTexts)
{
    const int frame[4] = {30, menuItemsY() - 7, 150, menuItemsY() + MENU_ITEM_SPACING * 3 + 2};
    const int first = menuItemsY();
    const struct {
        int x, y;
        int line;
    } cases[] = {
        {31, first, 1},
        {149, first + FONT_H - 1, 1},
        {90, first - 2, 1},                           // half the gap above the text
        {90, first - 3, 0},                           // the frame's margin
        {90, first + MENU_ITEM_SPACING - 3, 1},       // the last row before line 2's share
        {90, first + MENU_ITEM_SPACING - 2, 2},
        {90, first + 2 * MENU_ITEM_SPACING + 9, 3},
        {90, first + 3 * MENU_ITEM_SPACING - 2, 0},  // below the last line, inside the frame
        {29, first, 0},
        {151, first, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(menuLineAt(frame, 3, c.x, c.y), c.line);
    }
}

TEST_F(MenuPointerTest, ClicksOnTitlesOpenAndCloseTheirMenus)
{
    std::vector<std::string> firstLines;
    std::vector<int> highlightedTitle;
    pushEventStages({clickAt(titleSpot(2)), clickAt(titleSpot(2)), clickAt(titleSpot(3)), clickAt(titleSpot(1)),
                     pressAt(menuLineSpot(1, 3))},
                    [&](int) {
                        std::string shown;
                        for (int m = 1; m <= MENU_COUNT; m++) shown += lineText(m, 1) + "|";
                        firstLines.push_back(shown);
                        int blue = 0;
                        for (int m = 1; m <= MENU_COUNT; m++)
                            if (titleColor(m) == LIGHTBLUE) blue = m;
                        highlightedTitle.push_back(blue);
                    });
    EXPECT_EQ(menu(session(), document()), Command::PlaceWall);
    EXPECT_EQ(firstLines, (std::vector<std::string>{
                              "|Ändra element||",  // menu 2 open
                              "|||",               // the second click closed it
                              "||Ladda projekt|",
                              "Startplatta|||",    // menu 3 made way for menu 1
                          }));
    EXPECT_EQ(highlightedTitle, (std::vector<int>{2, 2, 3, 1}));
}

// Menu 3's last line: Avsluta, after the link cable's three items where
// the build has them.
#ifdef QXL_LINK
constexpr int QUIT_LINE = 7;
#else
constexpr int QUIT_LINE = 4;
#endif

TEST_F(MenuPointerTest, HoveringHighlightsALineThatEnterThenChooses)
{
    std::vector<std::vector<int>> colors;
    pushEventStages({clickAt(titleSpot(3)), {moveTo(menuLineSpot(3, 2))}, {moveTo(menuLineSpot(3, QUIT_LINE))},
                     // Off the menu the highlight stays where it was.
                     {moveTo(promptSpot()), moveTo(titleSpot(1))}, keys(K_ENTER)},
                    [&](int) {
                        std::vector<int> c;
                        for (int n : {1, 2, QUIT_LINE}) c.push_back(lineColor(3, n));
                        colors.push_back(c);
                    });
    EXPECT_EQ(menu(session(), document()), Command::Quit);
    const int G = LIGHTGREEN, B = LIGHTBLUE;
    EXPECT_EQ(colors, (std::vector<std::vector<int>>{{B, G, G}, {G, B, G}, {G, G, B}, {G, G, B}}));
}

// A click chooses the line it is on, counting shown items only.
TEST_F(MenuPointerTest, AClickOnALineChoosesItsItem)
{
    struct Case {
        const char* name;
        int level;
        bool plateAndHole;
        int menu, line;
        Command code;
    } cases[] = {
        {"first item", 1, false, 1, 1, Command::PlaceStartPlate},
        {"plate and hole hide the first two", 1, true, 1, 1, Command::PlaceWall},
        {"slope after the hidden ones", 1, true, 1, 2, Command::PlaceSlope},
        {"course settings on course 1", 1, false, 2, 2, Command::CourseSettings},
        {"next course on course 1", 1, false, 2, 3, Command::NextCourse},
        {"previous course on course 18", 18, false, 2, 3, Command::PreviousCourse},
#ifdef QXL_LINK
        {"send to the calculator", 1, false, 3, 4, Command::SendToCalculator},
#endif
        {"quit", 1, false, 3, QUIT_LINE, Command::Quit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        project().clear();
        makeCourse(200, 100, c.level);
        if (c.plateAndHole) {
            addRecord(ID_STARTPLATE, {0, 50, 50, 0, 0, 10, 10});
            addRecord(ID_HOLE, {0, 0, 0, 60, 60});
        }
        cleardevice();
        pushAll(clickAt(titleSpot(c.menu)) + pressAt(menuLineSpot(c.menu, c.line)));
        EXPECT_EQ(menu(session(), document()), c.code);
        EXPECT_EQ(screenText(menuItemsX(c.menu - 1), menuItemsY()), "") << "the open menu is erased on return";
    }
}

TEST_F(MenuPointerTest, AClickOutsideTheOpenMenuClosesIt)
{
    // The frame's rows above the first line are inside the menu: a click
    // there changes nothing.
    const Spot frameTop{menuTitleX(1), menuItemsY() - 5};
    std::vector<std::string> firstLine;
    pushEventStages({clickAt(titleSpot(2)), clickAt(frameTop), clickAt(promptSpot()),
                     clickAt(unitSpot(10, 10)),  // with no menu open
                     keys(K_ENTER), keys(K_DOWN + K_ENTER)},
                    [&](int) { firstLine.push_back(lineText(2, 1)); });
    EXPECT_EQ(menu(session(), document()), Command::CourseSettings);
    EXPECT_EQ(firstLine, (std::vector<std::string>{"Ändra element", "Ändra element", "", "", "Ändra element"}));
}

TEST_F(MenuPointerTest, OnlyTheLeftButtonClicks)
{
    // Presses and releases where the pointer already is: a move would hover.
    Events other;
    for (PointerButton b : {PointerButton::Right, PointerButton::Middle})
        for (Spot at : {titleSpot(3), menuLineSpot(1, 2)})
            for (InputKind k : {InputKind::PointerPress, InputKind::PointerRelease})
                other.push_back(pointerEvent(k, at.x, at.y, b));
    other.push_back(wheelAt(menuLineSpot(1, 2), -1));
    pushAll(other + keys(K_ENTER) + other + keys(K_ENTER));
    EXPECT_EQ(menu(session(), document()), Command::PlaceStartPlate);
}

}  // namespace

}  // namespace qxl
