// Every screen of the editor in every language it has: the open menus, each
// step of every command, each question and each message, and the element
// list.  At every stop the screen reader reads each text back, only as far
// as its panel reaches: a text that does not fit reads cut off, and one that
// skipped the translation reads in the wrong language.  Besides, no ink may
// stand between the two lower panels or at the right border, whatever drew it.
#include <gtest/gtest.h>

#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/commands/command_handler.h"
#include "editor/app/command_line.h"
#include "editor/commands/help_keys.h"
#include "editor/dialogs/help_screen.h"
#include "editor/views/hint_line.h"
#include "editor/dialogs/overview.h"
#include "editor/dialogs/problem_list.h"
#include "editor/dialogs/problem_text.h"
#include "export/project_problems.h"
#include "editor/document/course_cursor.h"
#include "editor/views/course_view.h"
#include "editor/views/element_list.h"
#include "editor/views/keys_panel.h"
#include "editor/views/large_place.h"
#include "editor/views/layout.h"
#include "editor/dialogs/load_failure.h"
#include "editor/commands/menu.h"
#include "editor/commands/menu_table.h"
#include "editor/app/recovery_offer.h"
#include "editor/document/recovery_store.h"
#include "editor/text/texts.h"
#include "editor/app/start_project.h"
#include "editor/text/translation.h"
#include "editor/dialogs/yes_no_keys.h"
#include "export/export_source.h"
#include "model/course_list.h"
#include "model/project.h"
#include "model/project_file.h"
#include "model/recovery_record.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_reader.h"
#include "tests/support/small_project.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"

namespace qxl {

namespace {

namespace fs = std::filesystem;

const char* const LOCALE_DIR = QXL_BINARY_DIR "/share/locale";

// A text the screen should show, with its top-left corner.  `edge` is the
// right edge of its panel when that is not the one x lies in (0).
struct Shown {
    int x, y;
    std::string text;
    int edge = 0;
};

std::string text(Msgid m)
{
    return tr(m);
}

template <class... Args>
std::string format(Msgid m, Args... args)
{
    char buf[256];
    std::snprintf(buf, sizeof buf, tr(m), args...);
    return buf;
}

// A count's text in the form the language gives that count.
std::string format(PluralMsgid m, int n)
{
    char buf[256];
    std::snprintf(buf, sizeof buf, trn(m, static_cast<unsigned long>(n)), n);
    return buf;
}

// The right edge of the panel a text at x starts in: the divider of the
// lower half, or the screen's right border line.
int panelEdge(int x)
{
    return x < MaxX / 2 ? MaxX / 2 : MaxX;
}

// Nothing of the left panel may reach past the divider into the gap before
// the list's first column, and no list line may reach the right border.
// The list's header starts in that gap on its own row.
void expectNoInkOutsidePanels(const std::string& where)
{
    const int headerTop = listHeaderY(), headerBottom = listHeaderY() + FONT_H - 1;
    for (int y = MaxY / 2 + 1; y < MaxY; y++) {
        const bool headerRow = y >= headerTop && y <= headerBottom;
        const int gapEnd = headerRow ? listHeaderX() - 1 : listLineX() - 1;
        EXPECT_EQ(countColor(MaxX / 2 + 1, y, gapEnd, y, 0), gapEnd - MaxX / 2)
            << where << ": ink right of the divider in row " << y;
        const int lastCell = listLineX() + FONT_W * ((MaxX - listLineX()) / FONT_W);
        EXPECT_EQ(countColor(lastCell, y, MaxX - 1, y, 0), MaxX - lastCell)
            << where << ": ink at the right border in row " << y;
    }
}

// Which pixels of the element list's panel are lit.  A prompt changes none
// of them (a highlight changes colours only), so any change is a text of
// the left panel running over.
std::vector<bool> listPanelInk()
{
    std::vector<bool> lit;
    for (int y = MaxY / 2 + 1; y < MaxY; y++)
        for (int x = MaxX / 2 + 1; x < MaxX; x++) lit.push_back(getpixelAbs(x, y) != 0);
    return lit;
}

// Each text must read back from its cells, and its cells must lie inside its
// panel.
void expectTexts(const std::string& where, const std::vector<Shown>& texts)
{
    for (const Shown& s : texts) {
        const int width = textWidth(s.text.c_str());
        EXPECT_EQ(screenText(s.x, s.y, width / FONT_W), s.text)
            << where << ": the screen does not show this text at (" << s.x << ", " << s.y << ")";
        EXPECT_LE(s.x + width, s.edge != 0 ? s.edge : panelEdge(s.x))
            << where << ": \"" << s.text << "\" at (" << s.x << ", " << s.y << ") runs out of its panel";
    }
}

// expectTexts, and nothing else on the screen outside its panel.  With
// `listInk`, the element list's panel must still be as it was.
void expectScreen(const std::string& where, const std::vector<Shown>& texts,
                  const std::vector<bool>* listInk = nullptr)
{
    if (listInk != nullptr) {
        EXPECT_TRUE(listPanelInk() == *listInk) << where << ": the element list's panel changed";
    }
    expectTexts(where, texts);
    expectNoInkOutsidePanels(where);
}

// Every language the editor has texts in: the originals and each catalog.
std::vector<std::string> languages()
{
    std::vector<std::string> all;
    std::istringstream words(knownLanguages());
    for (std::string w; words >> w;) all.push_back(w);
    return all;
}

class ScreenFit : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        resetEditor();
        initTranslation(LOCALE_DIR, GetParam().c_str());
        if (GetParam() != "sv") {
            ASSERT_STRNE(tr(TXT_QUIT), TXT_QUIT.id) << "no catalog for " << GetParam();
        }
        ASSERT_TRUE(scratch.enter());
    }
    void TearDown() override
    {
        EXPECT_EQ(pendingKeys(), 0u);
        setKeysExhaustedHandler(nullptr);
        project().clear();
        initTranslation(LOCALE_DIR, "sv");
    }

    // Runs command `code` on `stages` of keys; before stage i + 1 is handed
    // over, the screen must show expected[i] and, unless the command draws
    // a new list (`listRedrawn`), the element list as it was.
    void walk(const std::string& what, Command code, std::vector<std::string> stages,
              const std::vector<std::vector<Shown>>& expected, bool listRedrawn = false)
    {
        // As the main loop repaints before every command.
        drawEditorScreen(courseView(session()), session().pBas);
        drawCourseView(courseView(session()), nullptr);
        const std::vector<bool> listInk = listPanelInk();
        int stops = 0;
        pushStages(std::move(stages), [&](int i) {
            stops++;
            if (i < static_cast<int>(expected.size()))
                expectScreen(what + ", stop " + std::to_string(i + 1), expected[static_cast<size_t>(i)],
                             listRedrawn ? nullptr : &listInk);
        });
        runCommand(session(), document(), code);
        EXPECT_EQ(stops, static_cast<int>(expected.size())) << what;
    }

    ScratchDir scratch{"qxl-screen-fit"};
};

// The yes key of the current language, as a user types it.
std::string yes()
{
    return std::string(1, static_cast<char>(yesNoKeys().yes - 'A' + 'a'));
}

// Leaves the current course only its base record.
void clearAfterBase()
{
    element* base = currentCourse();
    freeList(base->pNext);
    base->pNext = nullptr;
}

// The prompt area's lines.
Shown title(std::string t) { return {TITLE_X, titleY(), std::move(t)}; }
Shown prompt(std::string t) { return {PROMPT_X, promptY(), std::move(t)}; }
Shown second(std::string t) { return {SECOND_X, secondY(), std::move(t)}; }
Shown message(std::string t) { return {MESSAGE_X, secondY(), std::move(t)}; }
Shown valueLine(std::string t) { return {VALUE_X, valueY(), std::move(t)}; }
// The range a number field takes, shown right of the refused field `field`
// after two blank cells.
Shown range(const Shown& field, int lo, int hi)
{
    return {field.x + FONT_W * (static_cast<int>(field.text.size()) + 2), field.y, format(TXT_NUMBER_RANGE, lo, hi)};
}

TEST_P(ScreenFit, EveryMenuOpen)
{
    makeCourse(200, 100, 2);  // course 2: both course items are shown
    addRecord(ID_WALL, {10, 10, 20, 20, 0, 0});
    for (int m = 0; m < MENU_COUNT; m++) {
        std::vector<std::string> stages = {""};
        std::string moves;
        for (int i = 0; i < m; i++) moves += K_RIGHT;
        stages.push_back(moves + K_ENTER);
        stages.push_back(K_ENTER);
        std::vector<Shown> bar;
        for (int t = 0; t < MENU_COUNT; t++) bar.push_back({menuTitleX(t), menuBarY(), text(menus[t].title)});
        std::vector<Shown> open = bar;
        int row = 0;
        for (int i = 0; i < menuItemCount(m); i++)
            if (itemShown(session(), document(), menuItem(m, i)))
                open.push_back({menuItemsX(m), menuItemsY() + MENU_ITEM_SPACING * row++, text(menuItem(m, i).menuText)});
        drawEditorScreen(courseView(session()), session().pBas);
        const std::vector<bool> listInk = listPanelInk();
        int stop = 0;
        pushStages(stages, [&](int) {
            expectScreen("menu " + std::to_string(m + 1) + (stop == 0 ? " closed" : " open"), stop == 0 ? bar : open,
                         &listInk);
            stop++;
        });
        EXPECT_EQ(menu(session(), document()), menuItem(m, 0).command);
        EXPECT_EQ(stop, 2);
    }
}

TEST_P(ScreenFit, EveryPlacingStep)
{
    makeCourse(200, 100);
    const std::string toggle = text(TXT_WALL_TOGGLE);
    // New elements start in the course's middle, a wall where the last ended.
    const Shown middle = valueLine(format(TXT_VALUE_POINT, 100, 50));
    const Shown wallStart = valueLine(format(TXT_VALUE_POINT, session().nextWallX, session().nextWallY));
    walk("start plate", Command::PlaceStartPlate, {"", K_ENTER, K_ENTER, K_ENTER, K_ENTER},
         {{title(text(TXT_TITLE_STARTPLATE)), prompt(text(TXT_DIRECTION)), valueLine(format(TXT_VALUE_DIRECTION, 0))},
          {title(text(TXT_TITLE_STARTPLATE)), prompt(text(TXT_PLACEMENT)), middle},
          {title(text(TXT_TITLE_STARTPLATE)), prompt(text(TXT_SIDE_1)), valueLine(format(TXT_VALUE_SIDE_1, 10))},
          {title(text(TXT_TITLE_STARTPLATE)), prompt(text(TXT_SIDE_2)), valueLine(format(TXT_VALUE_SIDE_2, 10))}});
    walk("hole", Command::PlaceHole, {"", K_ENTER}, {{title(text(TXT_TITLE_HOLE)), prompt(text(TXT_PLACEMENT)), middle}});
    walk("wall", Command::PlaceWall, {"", K_ENTER, K_ENTER},
         {{title(text(TXT_TITLE_WALL)), prompt(text(TXT_WALL_END_1)), second(toggle), wallStart},
          {title(text(TXT_TITLE_WALL)), prompt(text(TXT_WALL_END_2)), second(toggle), wallStart}});
    walk("slope", Command::PlaceSlope, {"", K_ENTER, K_ENTER, K_ENTER, K_ENTER},
         {{title(text(TXT_TITLE_SLOPE)), prompt(text(TXT_FIXPOINT)), middle},
          {title(text(TXT_TITLE_SLOPE)), prompt(text(TXT_LENGTH)), valueLine(format(TXT_VALUE_LENGTH, 0))},
          {title(text(TXT_TITLE_SLOPE)), prompt(text(TXT_WIDTH)), valueLine(format(TXT_VALUE_WIDTH, 0))},
          {title(text(TXT_TITLE_SLOPE)), prompt(text(TXT_HEIGHT)), valueLine(format(TXT_VALUE_HEIGHT, 0))}});
}

// In the large view a placing command's texts stand on its status line:
// the zoom and the step's value on the left, up to the right part, and the
// title, instruction and second line on the right, up to the picture's edge.
TEST_P(ScreenFit, EveryPlacingStepInTheLargeView)
{
    makeCourse(200, 100);
    Session& s = session();
    const LargePlace fit = fitPlace(200, 100);
    s.largeView = true;
    s.zoom = fit.zoom;
    s.originX = static_cast<int>(fit.originX);
    s.originY = static_cast<int>(fit.originY);
    const std::string zoom = format(TXT_LARGE_ZOOM, fit.zoom) + "  ";
    const auto left = [&](const std::string& value) { return Shown{8, LARGE_STATUS_Y, zoom + value, 320}; };
    const auto right = [&](Msgid t, Msgid instruction, bool second) {
        return Shown{320, LARGE_STATUS_Y, text(t) + "  " + text(instruction) + (second ? "  " + text(TXT_WALL_TOGGLE) : ""),
                     SCREEN_W};
    };
    const std::string middle = format(TXT_VALUE_POINT, 100, 50);
    struct Walk {
        Command command;
        std::vector<std::vector<Shown>> stops;
    } walks[] = {
        {Command::PlaceStartPlate,
         {{right(TXT_TITLE_STARTPLATE, TXT_DIRECTION, false), left(format(TXT_VALUE_DIRECTION, 0))},
          {right(TXT_TITLE_STARTPLATE, TXT_PLACEMENT, false), left(middle)},
          {right(TXT_TITLE_STARTPLATE, TXT_SIDE_1, false), left(format(TXT_VALUE_SIDE_1, 10))},
          {right(TXT_TITLE_STARTPLATE, TXT_SIDE_2, false), left(format(TXT_VALUE_SIDE_2, 10))}}},
        {Command::PlaceHole, {{right(TXT_TITLE_HOLE, TXT_PLACEMENT, false), left(middle)}}},
        {Command::PlaceWall,
         {{right(TXT_TITLE_WALL, TXT_WALL_END_1, true), left(middle)},
          {right(TXT_TITLE_WALL, TXT_WALL_END_2, true), left(middle)}}},
        {Command::PlaceSlope,
         {{right(TXT_TITLE_SLOPE, TXT_FIXPOINT, false), left(middle)},
          {right(TXT_TITLE_SLOPE, TXT_LENGTH, false), left(format(TXT_VALUE_LENGTH, 0))},
          {right(TXT_TITLE_SLOPE, TXT_WIDTH, false), left(format(TXT_VALUE_WIDTH, 0))},
          {right(TXT_TITLE_SLOPE, TXT_HEIGHT, false), left(format(TXT_VALUE_HEIGHT, 0))}}},
    };
    for (const Walk& w : walks) {
        clearAfterBase();
        s.nextWallX = 100;
        s.nextWallY = 50;
        std::vector<std::string> stages{""};
        stages.resize(w.stops.size() + 1, K_ENTER);
        int stops = 0;
        pushStages(stages, [&](int i) {
            stops++;
            if (i < static_cast<int>(w.stops.size()))
                expectTexts(std::string(text(commandRow(w.command).menuText)) + ", stop " + std::to_string(i + 1),
                            w.stops[static_cast<size_t>(i)]);
        });
        runCommand(s, document(), w.command);
        EXPECT_EQ(stops, static_cast<int>(w.stops.size()));
    }
}

TEST_P(ScreenFit, CourseSettingsAndTheSizeDialog)
{
    makeCourse(200, 100);
    walk("course settings", Command::CourseSettings, {"", K_ENTER, K_ENTER, K_ENTER, K_ENTER},
         {{prompt(text(TXT_STARTSCREEN_POS))},
          {prompt(text(TXT_FRICTION_TITLE)), second(text(TXT_SETTINGS_HELP)), valueLine(format(TXT_PERCENT_VALUE, 97, 0))},
          {prompt(text(TXT_BOUNCE_TITLE)), second(text(TXT_SETTINGS_HELP)), valueLine(format(TXT_PERCENT_VALUE, 85, 0))},
          {prompt(text(TXT_ANGLE_TITLE)), second(text(TXT_SETTINGS_HELP)), valueLine(format(TXT_ANGLE_VALUE, 0))}});
    // "Ändra element" on entry 1, the base record.
    walk("course size", Command::ChangeElement, {"", K_ENTER, K_ENTER}, {{}, {prompt(text(TXT_WINDOW_SIZE))}});
}

TEST_P(ScreenFit, ANewCoursesSize)
{
    makeCourse(200, 100);
    const Shown asked = title(text(TXT_ASK_SIZE));
    walk("next course", Command::NextCourse, {"", "300" + K_ENTER, "100" + K_ENTER},
         {{asked, prompt(format(TXT_SIZE_X, MIN_COURSE_WIDTH, MaxX - 4))},
          {asked, {PROMPT_X, secondY(), format(TXT_SIZE_Y, MIN_COURSE_HEIGHT, MaxY / 2 - 4)}}},
         true);
}

TEST_P(ScreenFit, TheQuitQuestion)
{
    makeCourse(200, 100);
    walk("quit", Command::Quit, {"", "n"}, {{prompt(text(TXT_QUIT))}});
}

TEST_P(ScreenFit, TheQuestionsThatGuardUnsavedWork)
{
    makeCourse(200, 100);
    settleDocument("DEMO.QXL");
    addRecordAsChange(ID_HOLE, {0, 0, 0, 50, 50});
    ASSERT_TRUE(document().hasUnsavedChanges());
    walk("quit, unsaved", Command::Quit, {"", "n"},
         {{prompt(text(TXT_QUIT_UNSAVED)), {MESSAGE_X, secondY(), text(TXT_QUIT_SAVE_HINT)}}});
    walk("load, unsaved", Command::Load, {"", "n"}, {{title(text(TXT_LOAD_UNSAVED))}});
}

TEST_P(ScreenFit, GoingToAndCopyingACourse)
{
    makeCourse(200, 100, 2);
    makeCourse(200, 100, 1);
    const Shown number = prompt(format(TXT_GOTO_NUMBER, 1, 2));
    walk("go to course", Command::GotoCourse, {"", "9" + K_ENTER, K_ESC},
         {{title(text(TXT_GOTO_TITLE)), number}, {title(text(TXT_GOTO_TITLE)), range(number, 1, 2)}});
    walk("copy over course 2", Command::CopyCourse, {"", "n"}, {{prompt(format(TXT_COPY_OVERWRITE, 2))}});
}

// The help screen covers the whole raster, so its panel is the screen; a
// key must end before the column of what it does, and every page must fit
// above the raster's foot without one line running into the next.
TEST_P(ScreenFit, TheHelpScreen)
{
    const std::vector<std::vector<HelpText>> pages = helpPages(helpLines());
    std::vector<std::vector<Shown>> wanted;
    for (const std::vector<HelpText>& page : pages) {
        std::vector<Shown> shown;
        for (std::size_t i = 0; i < page.size(); i++) {
            const HelpText& t = page[i];
            // A key ends a cell before what it does, on the same line.
            const bool keyOfLine = i + 1 < page.size() && page[i + 1].y == t.y;
            shown.push_back({t.x, t.y, t.text, keyOfLine ? page[i + 1].x - FONT_W : MaxX});
            ASSERT_LE(t.y + FONT_H, MaxY) << "the help screen runs off the bottom: " << t.text;
            if (i > 0 && page[i - 1].y != t.y) {
                EXPECT_GE(t.y, page[i - 1].y + FONT_H + 2) << t.text;
            }
        }
        wanted.push_back(shown);
    }
    std::vector<std::string> stages(1, "");
    for (std::size_t p = 1; p < pages.size(); p++) stages.push_back(K_PAGE_DOWN);
    stages.push_back(" ");
    int stops = 0;
    pushStages(stages, [&](int i) {
        if (i >= static_cast<int>(wanted.size())) return;
        expectTexts("help screen page " + std::to_string(i + 1), wanted[static_cast<std::size_t>(i)]);
        stops++;
    });
    runCommand(session(), document(), Command::Help);
    EXPECT_EQ(stops, static_cast<int>(pages.size()));
}

// The recovery question and the damaged file's message are shown on the
// blank screen before course 1 exists, so their panel is the whole screen
// width, not the prompt area's half.
TEST_P(ScreenFit, TheRecoveryQuestions)
{
    ASSERT_TRUE(document().openRecovery(privateDirectoryPath(PrivatePlace::State), nullptr));
    const std::string where = document().recovery().directory();
    Project work;
    work.setCourse(1, copyList(makeCourse(200, 100)));
    RecoveryRecord record;
    record.writtenAt = 1790000000;
    record.projectBytes = serializeProject(work);
    std::ofstream(where + "/ENDED.qxr", std::ios::binary) << encodeRecovery(record);
    std::time_t t = static_cast<std::time_t>(record.writtenAt);
    std::tm local {};
    char when[64] = "";
    ASSERT_NE(localtime_r(&t, &local), nullptr);
    std::strftime(when, sizeof when, TXT_RECOVER_TIME, &local);
    const std::string question = format(TXT_RECOVER, when);
    int stops = 0;
    pushStages({"", "n"}, [&](int i) {
        if (i == 0) expectTexts("recovery question", {{TITLE_X, titleY(), question, MaxX}}), stops++;
    });
    EXPECT_FALSE(changeDocument([](Edit& e) {
        OrphanRecovery restored;
        return offerRecovery(session(), e, document().recovery(), &restored);
    }));

    std::ofstream(where + "/BROKEN.qxr", std::ios::binary) << "not a recovery file";
    pushStages({"", " "}, [&](int i) {
        if (i == 0) expectTexts("damaged recovery", {{MESSAGE_X, secondY(), text(TXT_RECOVER_DAMAGED), MaxX}}), stops++;
    });
    EXPECT_FALSE(changeDocument([](Edit& e) {
        OrphanRecovery restored;
        return offerRecovery(session(), e, document().recovery(), &restored);
    }));
    EXPECT_EQ(stops, 2);
    document().end();
}

// A project named at start that is not there: the message is on the start
// screen's message line.
TEST_P(ScreenFit, TheStartFileMessage)
{
    const std::string missing = format(TXT_START_NO_FILE, "NOPE.QXL");
    int stops = 0;
    pushStages({"", " "}, [&](int i) {
        if (i == 0) expectTexts("start file missing", {message(missing)}), stops++;
    });
    EXPECT_FALSE(changeDocument([](Edit& e) { return openProjectAtStart(session(), e, "NOPE.QXL"); }));
    EXPECT_EQ(stops, 1);
}

// The longest of the start file's messages, about a name of the longest
// length shown: a sparse file over the size bound.
TEST_P(ScreenFit, TheStartFileTooLarge)
{
    const std::string name = std::string(60, 'L') + ".QXL";
    {
        std::ofstream big(name, std::ios::binary);
    }
    ASSERT_EQ(truncate(name.c_str(), MAX_PROJECT_FILE_SIZE + 1), 0);
    int stops = 0;
    const std::string shown = loadFailureText(LoadResult::TooLarge, name);
    EXPECT_NE(shown.find("LLL~.QXL"), std::string::npos) << shown;
    pushStages({"", " "}, [&](int i) {
        if (i == 0) expectTexts("start file too large", {message(shown)}), stops++;
    });
    EXPECT_FALSE(changeDocument([&](Edit& e) { return openProjectAtStart(session(), e, name); }));
    EXPECT_EQ(stops, 1);
    std::remove(name.c_str());
}

// A list longer than its window marks the entries out of sight, with room
// for three-digit counts.
TEST_P(ScreenFit, TheListScrollMarkers)
{
    makeCourse(200, 100);
    for (int i = 0; i < 300; i++) addRecord(ID_WALL, {1, 1, 2, 2, 0, 0});
    int first = 150;
    drawEditorScreen(courseView(session()), session().pBas, 150, &first);
    ASSERT_GT(first, 0);
    std::vector<Shown> shown = {{listLineX(), listLineY(0), format(TXT_LIST_MORE_ABOVE, first)}};
    expectTexts("list scrolled, top", shown);
    expectNoInkOutsidePanels("list scrolled");
    for (const Msgid& m : {TXT_LIST_MORE_ABOVE, TXT_LIST_MORE_BELOW})
        EXPECT_LE(listLineX() + textWidth(format(m, 300).c_str()), MaxX) << m.id;
}

TEST_P(ScreenFit, EveryLoadMessage)
{
    makeCourse(200, 100);
    std::ofstream("BAD.QXL", std::ios::binary) << '\1';
    std::ofstream("CUT.QXL", std::ios::binary) << std::string(30, '\0');
    const Shown open = title(text(TXT_OPEN));
    walk("load, no file", Command::Load, {"", yes(), "nope" + K_ENTER, K_ESC},
         {{title(text(TXT_LOAD_CONFIRM))}, {open, prompt("_.QXL")}, {open, message(text(TXT_NO_FILE))}});
    walk("load, bad version", Command::Load, {"", yes(), "bad" + K_ENTER, " "},
         {{title(text(TXT_LOAD_CONFIRM))}, {open, prompt("_.QXL")}, {message(text(TXT_BAD_VERSION))}});
    walk("load, damaged", Command::Load, {"", yes(), "cut" + K_ENTER, " "},
         {{title(text(TXT_LOAD_CONFIRM))}, {open, prompt("_.QXL")}, {message(text(TXT_DAMAGED_FILE))}});
    ASSERT_TRUE(fs::create_directory("DIR.QXL"));
#ifndef _WIN32  // Windows has no FIFOs in its file system
    ASSERT_EQ(mkfifo("PIPE.QXL", 0600), 0);
#endif
    walk("load, a directory", Command::Load, {"", yes(), "dir" + K_ENTER, " "},
         {{title(text(TXT_LOAD_CONFIRM))}, {open, prompt("_.QXL")}, {message(format(TXT_FILE_IS_DIRECTORY, "DIR.QXL"))}});
#ifndef _WIN32
    walk("load, a FIFO", Command::Load, {"", yes(), "pipe" + K_ENTER, " "},
         {{title(text(TXT_LOAD_CONFIRM))}, {open, prompt("_.QXL")}, {message(format(TXT_FILE_NOT_REGULAR, "PIPE.QXL"))}});
#endif
}

TEST_P(ScreenFit, EverySaveMessage)
{
    makeCourse(200, 100);
    std::ofstream("OLD.QXL", std::ios::binary) << '\0';
    ASSERT_TRUE(fs::create_directory("DIR.QXL"));
    const Shown saveAs = title(text(TXT_SAVE_AS));
    walk("save over a file", Command::Save, {"", "old" + K_ENTER, yes(), " "},
         {{saveAs, prompt("_.QXL")}, {saveAs, message(text(TXT_OVERWRITE_ESC))}, {message(text(TXT_SAVED))}});
    walk("save where it cannot", Command::Save, {"", "dir" + K_ENTER, yes(), " "},
         {{saveAs, prompt("_.QXL")}, {saveAs, message(text(TXT_OVERWRITE_ESC))}, {message(text(TXT_CANNOT_CREATE))}});
}

TEST_P(ScreenFit, EveryExportMessage)
{
    makeCourse(200, 100);
    const Shown pressKey = {MESSAGE_X, valueY(), text(TXT_PRESS_KEY)};
    // Under each refusal, the way to every problem.
    const Shown seeAll = {MESSAGE_X, valueY() + (valueY() - secondY()), text(TXT_EXPORT_SEE_PROBLEMS)};
    const Shown seeAllUnderMissing = {MESSAGE_X, valueY(), text(TXT_EXPORT_SEE_PROBLEMS)};
    walk("export, courses missing", Command::Export, {"", " "},
         {{message(text(TXT_EXPORT_MISSING_COURSES)), pressKey, seeAll}});

    buildSmallProject(project());
    session().course = MAX_COURSES;
    enterCourse(session(), project());
    addRecord(ID_SLOPE, {0, 0, 10, 10, 5});
    const element* wall = addRecord(ID_WALL, {5, 5, 50, 50, 0, 0});  // one end on the slope
    int entry = 1;  // the wall's entry in the element list
    for (const element* e = session().pBas; e != wall; e = e->pNext) entry++;
    walk("export, invalid wall", Command::Export, {"", " "},
         {{message(format(TXT_EXPORT_BAD_WALL, MAX_COURSES)), {MESSAGE_X, valueY(), format(TXT_EXPORT_BAD_WALL_ENTRY, entry)},
           seeAll}});
    clearAfterBase();
    for (int i = 0; i < 300; i++) addRecord(ID_WALL, {1, 1, 2, 2, 0, 0});
    walk("export, too many", Command::Export, {"", " "},
         {{message(format(TXT_EXPORT_TOO_MANY, MAX_COURSES)), pressKey, seeAll}});
    clearAfterBase();

    // Course 18 of the small project has neither start plate nor hole now.
    const Shown saveAs = title(text(TXT_EXPORT_SAVE_AS));
    const Shown name = prompt(EXPORT_FILE);
    walk("export, start plate missing", Command::Export, {"", " "},
         {{name, message(format(TXT_EXPORT_MISSING, tr(TXT_NAME_STARTPLATE), MAX_COURSES)), seeAllUnderMissing}});
    addRecord(ID_STARTPLATE, {0, 20, 20, 0, 0, 10, 10});
    walk("export, hole missing", Command::Export, {"", " "},
         {{name, message(format(TXT_EXPORT_MISSING, tr(TXT_NAME_HOLE), MAX_COURSES)), seeAllUnderMissing}});
    addRecord(ID_HOLE, {0, 0, 0, 50, 50});
    walk("export", Command::Export, {"", " "}, {{name, message(text(TXT_EXPORTED))}});
    walk("export over the file", Command::Export, {"", yes(), " "},
         {{saveAs, name, message(text(TXT_OVERWRITE))}, {name, message(text(TXT_EXPORTED))}});
    ASSERT_TRUE(fs::remove(EXPORT_FILE));
    ASSERT_TRUE(fs::create_directory(EXPORT_FILE));
    walk("export where it cannot", Command::Export, {"", yes(), " "},
         {{saveAs, name, message(text(TXT_OVERWRITE))}, {name, message(text(TXT_CANNOT_CREATE))}});
    ASSERT_EQ(rmdir(EXPORT_FILE), 0);
    std::ofstream(EXPORT_FILE) << "kept";
    ASSERT_EQ(chmod(EXPORT_FILE, 0444), 0);
    walk("export over a read-only file", Command::Export, {"", " "},
         {{saveAs, name, message(format(TXT_EXPORT_READ_ONLY, EXPORT_FILE))}});
}

// Every kind of line, with values as a course of 300 x 150 has them, and
// as many end points marked as the Swedish original still has room for.
TEST_P(ScreenFit, EveryElementListLine)
{
    makeCourse(300, 150);
    addRecord(ID_STARTPLATE, {3, 150, 75, 0, 0, 100, 100});
    addRecord(ID_HOLE, {0, 0, 0, 290, 145});
    addRecord(ID_SLOPE, {100, 100, 150, 30, 100});
    addRecord(ID_WALL, {250, 140, 290, 145, 1, 1});  // neither end on the slope
    addRecord(ID_WALL, {150, 110, 200, 120, 1, 0});  // both ends on it
    addRecord(ID_WALL, {150, 110, 290, 145, 0, 1});  // one end on it
    addRecord(ID_STARTSCREEN, {150, 75, 1000, 855, 359});
    addRecord(99, {1000, 1000, 1000, 1000, 1000, 1000, 1000});
    drawEditorScreen(courseView(session()), session().pBas);
    const std::string endPoint = text(TXT_LIST_ENDPOINT);
    const char* ep = endPoint.c_str();
    const std::string rolling = format(TXT_LIST_FRICTION, 100, 0), bounce = format(TXT_LIST_BOUNCE, 85, 5);
    std::vector<std::string> lines = {
        format(TXT_LIST_BASE, 300, 150),
        format(TXT_LIST_STARTPLATE, 270, 150, 75, 100, 100),
        format(TXT_LIST_HOLE, 290, 145),
        format(TXT_LIST_SLOPE, 100, 100, 150, 30, 100),
        format(TXT_LIST_WALL, ep, 250, 140, ep, 290, 145),
        format(TXT_LIST_SLOPE_WALL, ep, 150, 110, "", 200, 120),
        format(TXT_LIST_BAD_WALL, "", 150, 110, ep, 290, 145),
        format(TXT_LIST_STARTSCREEN_ANGLE, 150, 75, 359),
        format(TXT_LIST_FRICTION_BOTH, rolling.c_str(), bounce.c_str()),
        format(TXT_LIST_UNKNOWN, 99, 1000, 1000, 1000, 1000, 1000, 1000, 1000),
    };
    std::vector<Shown> shown = {{listHeaderX(), listHeaderY(), format(TXT_HEADER, 1, session().zoom)}};
    for (size_t j = 0; j < lines.size(); j++) shown.push_back({listLineX(), listLineY(static_cast<int>(j)), lines[j]});
    expectScreen("element list", shown);

    session().course = MAX_COURSES;
    drawEditorScreen(courseView(session()), nullptr);
    expectScreen("element list of a new course", {{listHeaderX(), listHeaderY(), format(TXT_HEADER_NO_ZOOM, MAX_COURSES)}});
    session().course = 1;
    clearAfterBase();
    addRecord(ID_STARTSCREEN, {0, 0, -1, 1000, -1});
    drawEditorScreen(courseView(session()), session().pBas);
    expectScreen("start screen with one setting standard",
                 {{listLineX(), listLineY(1), format(TXT_LIST_STARTSCREEN, 0, 0)},
                  {listLineX(), listLineY(2), format(TXT_LIST_BOUNCE, 100, 0)}});
}

// The widest values a course of the largest size holds, every wall kind
// with every choice of end points: each line the original has room for, the
// translation has room for too.
TEST_P(ScreenFit, ListLinesFitWhereverTheOriginalsFit)
{
    makeCourse(1018, 379);
    struct Line {
        Msgid format;
        std::vector<int> values;  // for a wall: the marks of end 1 and 2, then x1, y1, x2, y2
    };
    std::vector<Line> lines = {
        {TXT_LIST_BASE, {1018, 379}},
        {TXT_LIST_STARTPLATE, {270, 1018, 379, 1019, 1019}},
        {TXT_LIST_HOLE, {1018, 379}},
        {TXT_LIST_SLOPE, {1018, 379, 1018, 379, 1019}},
        {TXT_LIST_STARTSCREEN_ANGLE, {1018, 379, 359}},
        {TXT_LIST_UNKNOWN, {255, 1000, 1000, 1000, 1000, 1000, 1000, 1000}},
    };
    addRecord(ID_STARTPLATE, {3, 1018, 379, 0, 0, 1019, 1019});
    addRecord(ID_HOLE, {0, 0, 0, 1018, 379});
    addRecord(ID_SLOPE, {1018, 379, 1018, 379, 1019});
    addRecord(ID_STARTSCREEN, {1018, 379, -1, -1, 359});
    addRecord(255, {1000, 1000, 1000, 1000, 1000, 1000, 1000});
    // On the slope's corner both ends are on it, at the far corner neither.
    const struct {
        Msgid format;
        int x1, y1, x2, y2;
    } walls[] = {{TXT_LIST_WALL, 1000, 100, 1010, 200},
                 {TXT_LIST_SLOPE_WALL, 1018, 379, 1018, 379},
                 {TXT_LIST_BAD_WALL, 1018, 379, 1000, 100}};
    for (const auto& w : walls)
        for (int marks = 0; marks < 4; marks++) {
            addRecord(ID_WALL, {w.x1, w.y1, w.x2, w.y2, marks & 1, marks >> 1});
            lines.push_back({w.format, {marks & 1, marks >> 1, w.x1, w.y1, w.x2, w.y2}});
        }
    drawEditorScreen(courseView(session()), session().pBas);

    // A line in the language shown (`original` false) or in the original.
    auto formatted = [](const Line& l, bool original) {
        const std::vector<int>& v = l.values;
        char buf[256];
        const char* fmt = original ? l.format.id : tr(l.format);
        const char* id = l.format.id;
        if (id == TXT_LIST_WALL.id || id == TXT_LIST_SLOPE_WALL.id || id == TXT_LIST_BAD_WALL.id) {
            const char* mark = original ? TXT_LIST_ENDPOINT.id : tr(TXT_LIST_ENDPOINT);
            std::snprintf(buf, sizeof buf, fmt, v[0] ? mark : "", v[2], v[3], v[1] ? mark : "", v[4], v[5]);
        } else {
            int a[8] = {};
            for (size_t i = 0; i < v.size() && i < 8; i++) a[i] = v[i];
            std::snprintf(buf, sizeof buf, fmt, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
        }
        return std::string(buf);
    };
    int checked = 0;
    for (size_t j = 0; j < lines.size(); j++) {
        if (listLineX() + textWidth(formatted(lines[j], true).c_str()) > MaxX) continue;
        checked++;
        // Lines the original has no room for run past the border here, so
        // only the lines themselves are checked.
        expectTexts("widest list line " + std::to_string(j + 1),
                    {{listLineX(), listLineY(static_cast<int>(j)), formatted(lines[j], false)}});
    }
    EXPECT_GE(checked, 12) << "the original has room for most of these lines";
}

// The hint line under an open menu, and every kind of problem line with the
// widest numbers a course the export takes can give them.
TEST_P(ScreenFit, TheHintLineAndEveryProblemLine)
{
    makeCourse(200, 100);
    const int count = static_cast<int>(findProblems(project()).size());
    drawEditorScreen(courseView(session()), session().pBas);
    pushStages({K_RIGHT + K_ENTER, K_ESC + K_ESC + K_F1}, [&](int) {
        expectScreen("menu 2 open with the hint line", {{hintLineX(), hintLineY(), format(TXT_HINT_LINE, count)}});
    });
    menu(session(), document());
    // Four digits of problems still fit the menu quarter.
    EXPECT_LE(hintLineX() + textWidth(format(TXT_HINT_LINE, 9999).c_str()), MaxX / 2);

    std::vector<Problem> kinds;
    for (ProblemKind k : {ProblemKind::NoStartPlate, ProblemKind::NoHole, ProblemKind::InvalidWall,
                          ProblemKind::TooManyRecords, ProblemKind::FieldMisfit, ProblemKind::UnreadableText,
                          ProblemKind::MissingCourses, ProblemKind::CourseSizeBeyond, ProblemKind::OutsideCourse, ProblemKind::StartScreenPastCourse,
                          ProblemKind::PlateOnWall, ProblemKind::HoleOnWall}) {
        FieldMisfit misfit{};
        misfit.value = -32768;
        misfit.size = 2;
        Problem p = k == ProblemKind::FieldMisfit ? misfitProblem(MAX_COURSES, 255, misfit)
                    : k == ProblemKind::MissingCourses ? missingCoursesProblem({2, 4, 6, 8, 10, 12, 14, 16, 18})
                                                       : Problem(k, MAX_COURSES, 255);
        p.records = 32767;
        kinds.push_back(p);
    }
    cleardevice();
    int first = 0;
    drawProblemList(kinds, -1, &first);
    std::vector<Shown> shown = {{listHeaderX(), listHeaderY(), format(TXT_PROBLEMS_HEADER, 999)}};
    for (std::size_t i = 0; i < kinds.size(); i++)
        shown.push_back({listLineX(), listLineY(static_cast<int>(i)), problemLine(kinds[i])});
    shown[0].text = format(TXT_PROBLEMS_HEADER, static_cast<int>(kinds.size()));
    expectTexts("every problem line", shown);
    expectNoInkOutsidePanels("every problem line");
    for (Msgid m : {TXT_PROBLEMS_MORE_ABOVE, TXT_PROBLEMS_MORE_BELOW, TXT_PROBLEMS_NONE, TXT_OVERVIEW_NO_PROBLEMS})
        EXPECT_LE(listLineX() + textWidth(format(m, 999).c_str()), MaxX) << m.id;
    for (Msgid m : {TXT_OVERVIEW_COURSE_PROBLEMS, TXT_OVERVIEW_COURSE_MISSING})
        EXPECT_LE(listHeaderX() + textWidth(format(m, MAX_COURSES, 999).c_str()), MaxX) << m.id;
}

// The overview: every cell's number and mark inside its cell, the title,
// and its questions and messages in the prompt area.
TEST_P(ScreenFit, TheOverview)
{
    makeCourse(200, 100, MAX_COURSES);
    for (int n = 1; n < MAX_COURSES; n++) project().setCourse(n, copyList(project().course(MAX_COURSES)));
    settleDocument();
    const Shown ovTitle = {TITLE_X, menuBarY(), text(TXT_OVERVIEW_TITLE)};
    pushStages({"", K_DELETE, "n", K_CTRL + "i", "x" + K_ENTER, K_ESC, K_ESC}, [&](int i) {
        if (i == 0) {
            std::vector<Shown> cells = {ovTitle};
            for (int n = 1; n <= MAX_COURSES; n++) {
                const OverviewCell c = overviewCell(n);
                const std::string mark = format(TXT_OVERVIEW_PROBLEMS, 2);  // no start plate, no hole
                cells.push_back({c.left + 5 + 4 * FONT_W, c.bottom - 5 - FONT_H, mark, c.right});
            }
            expectTexts("overview", cells);
        }
        if (i == 1) expectTexts("overview, remove", {message(format(TXT_OVERVIEW_REMOVE, MAX_COURSES))});
        if (i == 3) expectTexts("overview, import", {title(text(TXT_IMPORT_TITLE)), prompt("_.QXL")});
        if (i == 4) expectTexts("overview, import", {title(text(TXT_IMPORT_TITLE)), message(text(TXT_NO_FILE))});
    });
    runCommand(session(), document(), Command::Overview);
    for (Msgid m : {TXT_OVERVIEW_LAST_COURSE, TXT_OVERVIEW_FULL, TXT_IMPORT_NO_COURSE})
        EXPECT_LE(MESSAGE_X + textWidth(text(m).c_str()), MaxX / 2) << m.id;
    EXPECT_LE(TITLE_X + textWidth(format(TXT_IMPORT_FROM, "ABCDEFGH.QXL").c_str()), MaxX / 2);
    EXPECT_LE(5 + textWidth(("18  " + format(TXT_OVERVIEW_PROBLEMS, 99)).c_str()), 170 - 5);
    // The keys panel fits the lower-left quarter, below the value line and
    // above the hint line at the foot.
    for (std::size_t i = 0; i < std::size(TXT_OVERVIEW_KEYS); i++)
        EXPECT_LE(TITLE_X + textWidth(text(TXT_OVERVIEW_KEYS[i]).c_str()), MaxX / 2) << TXT_OVERVIEW_KEYS[i].id;
    for (Msgid m : TXT_PROBLEM_LIST_KEYS) EXPECT_LE(TITLE_X + textWidth(text(m).c_str()), MaxX / 2) << m.id;
    EXPECT_LE(keysPanelY() + 10 * static_cast<int>(std::size(TXT_OVERVIEW_KEYS)), MaxY - 16);
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenFit, ::testing::ValuesIn(languages()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace

}  // namespace qxl
