// The editor's link commands on the headless screen against the calculator
// stand-in: the progress bar as it is shown while the bytes go out, the
// replace question, the free-memory refusal, Esc in the middle of the data,
// taking the courses back, and the cable settings file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <string>
#include <vector>

#include "editor/commands/command_handler.h"
#include "editor/commands/command_table.h"
#include "editor/commands/menu_shortcuts.h"
#include "editor/document/link_settings.h"
#include "editor/views/layout.h"
#include "editor/views/transfer_progress.h"
#include "model/project_file.h"
#include "tests/link/virtual_cable.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/environment_variable.h"
#include "tests/support/keys.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_reader.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"
#include "tool/tests/support/appvar_reader.h"
#include "tool/tests/support/file_contents.h"
#include "tool/tests/support/run_tool.h"

namespace qxl {
namespace {

// What the present handler saw: the bar's filled pixels at each frame shown
// while the data went out, and whether Esc is to come once a quarter of the
// bar shows (the packets before the data are a few pixels of it).
std::vector<int> barFills;
// Armed by the test that cancels, and disarmed by onPresent once it has pushed its Esc.
bool escapeOnFirstBar = false;

bool fileExists(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

// Both corners belong to the counted rectangle, hence the - 1 on each far edge: a full bar counts
// exactly PROGRESS_BAR_W * PROGRESS_BAR_H pixels.
int barPixels()
{
    return countColor(PROGRESS_BAR_X, progressBarY(), PROGRESS_BAR_X + PROGRESS_BAR_W - 1,
                      progressBarY() + PROGRESS_BAR_H - 1, LIGHTBLUE);
}

// SetUp installs this as the present handler, so it runs inside the command under test, at a
// moment when the test body itself is waiting for runCommand to return.
void onPresent()
{
    // rfind with position 0 can match only at the start, so this asks whether the line begins with
    // the text. Other frames, such as prompts, are left out and barFills holds the data phase
    // alone.
    if (screenText(MESSAGE_X, secondY()).rfind("Skickar QXLEVEL:", 0) != 0) return;
    barFills.push_back(barPixels());
    if (escapeOnFirstBar && barFills.back() >= PROGRESS_BAR_W * PROGRESS_BAR_H / 4) {
        // Cleared before the key is pushed, so that later frames of the same send add no second
        // Esc. One left over would fail the pendingKeys check in TearDown.
        escapeOnFirstBar = false;
        pushWhileBusy(keyEvent(KEY_ESC));
    }
}

// Written in the exact form that parseLinkSettings takes: the version line, the cable, the
// calculator, each ended by a newline.
const std::string TIEMU_SETTINGS = "qxledit link 1\ncable tiemu\ncalc ti83p\n";

class LinkEditor : public ::testing::Test {
protected:
    ScratchDir dir{"qxl-link-editor"};
    VirtualCable cable;
    std::string oldConfig;

    void SetUp() override
    {
        ASSERT_TRUE(dir.made());
        resetEditor();
        // These two are globals and outlive a test, so what the last one left must go before the
        // handler is installed.
        barFills.clear();
        escapeOnFirstBar = false;
        setPresentHandler(onPresent);
        // The value is copied into a string because the pointer from getenv may not survive the
        // change of the variable below. Unset and empty both become "", and TearDown then unsets
        // the variable.
        const char* c = std::getenv("XDG_CONFIG_HOME");
        oldConfig = c ? c : "";
        // The editor's settings go below the scratch directory, so the tests neither read nor
        // change those of the person who runs them.
        setEnvironmentVariable("XDG_CONFIG_HOME", dir.file("config"));
    }
    void TearDown() override
    {
        // Every key a test pushed must have been taken. One left over means that a prompt the test
        // answers never came.
        EXPECT_EQ(pendingKeys(), 0u);
        project().clear();
        headlessReset();
        if (oldConfig.empty()) unsetenv("XDG_CONFIG_HOME");
        else setEnvironmentVariable("XDG_CONFIG_HOME", oldConfig);
    }

    // Saves the settings before a command runs, so that the send or receive goes straight to the
    // cable; without a readable file it would first ask which cable to use, and the test's keys
    // would answer the wrong question.
    void useVirtualCable()
    {
        std::string error;
        LinkSettings settings;
        ASSERT_TRUE(parseLinkSettings(TIEMU_SETTINGS, &settings));
        ASSERT_TRUE(saveLinkSettings(dir.file("config/qxledit"), settings, &error)) << error;
    }

    // A project file made with qxltool, opened in the editor as saved.
    std::string openProject(const std::vector<std::string>& makeArgs, const std::string& name)
    {
        // The output path goes last on the tool's command line. The file is then parsed straight
        // into the editor's global project, and settleDocument gives the document its name with
        // nothing unsaved.
        const std::string path = dir.file(name);
        std::vector<std::string> args = makeArgs;
        args.push_back(path);
        RunResult r = runTool(args, dir.path());
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(parseProject(readFile(path), &project()), LoadResult::Loaded);
        settleDocument(name);
        session().course = 1;
        return path;
    }

    std::string tour() { return openProject({"from-json", QXL_SOURCE_DIR "/docs/demo/TOUR18.json"}, "TOUR.QXL"); }

    std::vector<std::uint8_t> exportedData(const std::string& project)
    {
        RunResult r = runTool({"export", project, "-o", dir.file("Z.Z80"), "--8xv", dir.file("E.8xv"), "--force"},
                              dir.path());
        EXPECT_EQ(r.exitCode, 0) << r.err;
        AppVarFileContents v;
        std::string error;
        EXPECT_TRUE(readAppVarFile(dir.file("E.8xv"), &v, &error)) << error;
        return v.data;
    }

    // Runs `command`; `keys` answer its prompts one by one, and the prompt
    // area's lines are kept before each answer.
    void run(Command command, const std::vector<std::string>& keys)
    {
        // The empty first stage stands for the time before any answer, so the callback runs once
        // ahead of each key. Keys {"1", "2"} make the stages "", "1", "2" and two entries in
        // screens: [0] as the first question stood, [1] as the second stood.
        std::vector<std::string> stages = {""};
        stages.insert(stages.end(), keys.begin(), keys.end());
        pushStages(stages, [this](int) { screens.push_back(promptLines()); });
        // The keys must be queued before this call, which returns only when the command is over.
        runCommand(session(), document(), command);
    }

    // The tests use the indexes: 0 is the title line, 1 the prompt, 2 the message and 3 the value
    // line below it.
    std::vector<std::string> promptLines()
    {
        return {screenText(TITLE_X, titleY()), screenText(PROMPT_X, promptY()), screenText(MESSAGE_X, secondY()),
                screenText(MESSAGE_X, valueY())};
    }

    // run() only appends, so a test that looks at the screens of a later run clears this first.
    std::vector<std::vector<std::string>> screens;
};

TEST_F(LinkEditor, CtrlTIsSendInMenuThreeBetweenExportAndQuit)
{
    EXPECT_EQ(menuShortcut(keyEvent('t', 0, false, true)), Command::SendToCalculator);
    // The neighbours are compared by enum value: a command put in between Export and
    // SendToCalculator, or between CableSettings and Quit, fails here.
    EXPECT_EQ(static_cast<int>(Command::SendToCalculator), static_cast<int>(Command::Export) + 1);
    EXPECT_EQ(static_cast<int>(Command::CableSettings) + 1, static_cast<int>(Command::Quit));
    for (Command c : {Command::SendToCalculator, Command::ReceiveFromCalculator, Command::CableSettings}) {
        EXPECT_EQ(commandRow(c).menu, 3);
        EXPECT_TRUE(commandRow(c).has(DESKTOP_ONLY));
    }
}

TEST_F(LinkEditor, SendShowsTheBarGrowAndEndsWithTheNote)
{
    useVirtualCable();
    // 18 courses of 255 records: the largest project, so that the bar has
    // many blocks to show.
    const std::string large = dir.file("LARGE.json");
    std::string json = R"({"format": "qxledit project", "version": 0, "courses": [)";
    for (int n = 1; n <= 18; n++) {
        json += std::string(n > 1 ? "," : "") + R"({"number": )" + std::to_string(n) + R"(, "records": [)" +
                R"({"id": 0, "coords": [0,0,0,0,0,0,0]}, {"id": 1, "coords": [0,10,30,0,0,10,10]},)" +
                R"({"id": 2, "coords": [0,0,0,80,30,0,0]}, {"id": 13, "coords": [0,0,-1,-1,-1,0,0]})";
        // The numbers only have to vary within bounds: the first and third coordinate run from 5
        // to 84, the fourth from 20 to 59. For w = 85 the record is [10,5,10,25,0,0,0].
        for (int w = 0; w < 252; w++)
            json += R"(, {"id": 3, "coords": [)" + std::to_string(5 + w % 80) + ",5," + std::to_string(5 + w % 80) +
                    "," + std::to_string(20 + w % 40) + ",0,0,0]}";
        json += "]}";
    }
    json += "]}";
    ASSERT_TRUE(writeFile(large, json));
    const std::string path = openProject({"from-json", large}, "LARGE.QXL");
    const std::vector<std::uint8_t> expected = exportedData(path);
    ASSERT_TRUE(cable.startStandin({"--free", "65535", "--keep", dir.file("kept"), "--transfers", "1"}, dir.path()));

    const auto start = std::chrono::steady_clock::now();
    run(Command::SendToCalculator, {});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The time is printed for the reader and not checked, so a slow machine does not fail the
    // test.
    std::printf("send of 18 x 255 records (%zu bytes) to the stand-in took %.3f s\n", expected.size(), seconds);

    EXPECT_EQ(session().valueNote, "QXLEVEL skickad till räknaren (" + std::to_string(expected.size()) + " byte)");
    EXPECT_EQ(cable.finishStandin(5000), 0);
    const std::string kept = readFile(dir.file("kept"));
    EXPECT_EQ(std::vector<std::uint8_t>(kept.begin(), kept.end()), expected);
    // Shown growing, frame after frame, to the full bar.
    ASSERT_GE(barFills.size(), 4u);
    // Equal neighbours are allowed, since a small step in bytes may not fill another pixel.
    for (std::size_t i = 1; i < barFills.size(); i++) EXPECT_GE(barFills[i], barFills[i - 1]);
    // The first frame must be below half, otherwise a bar drawn full from the start would pass the
    // check above.
    EXPECT_LT(barFills.front(), PROGRESS_BAR_W * PROGRESS_BAR_H / 2);
    EXPECT_EQ(barFills.back(), PROGRESS_BAR_W * PROGRESS_BAR_H);
    // The bar is gone afterwards, and the project is as it was.
    EXPECT_EQ(barPixels(), 0);
    EXPECT_FALSE(document().hasUnsavedChanges());
}

TEST_F(LinkEditor, AQxlevelOnTheCalculatorIsReplacedOnlyAfterYes)
{
    useVirtualCable();
    const std::string path = tour();
    const std::vector<std::uint8_t> expected = exportedData(path);
    ASSERT_TRUE(cable.startStandin({"--hold", dir.file("E.8xv"), "--keep", dir.file("kept"), "--idle-ms", "3000"},
                                   dir.path()));
    run(Command::SendToCalculator, {"n"});
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0][2], "Räknaren har redan QXLEVEL. Ersätta den? (J/N)");
    EXPECT_EQ(session().valueNote, "");
    EXPECT_FALSE(fileExists(dir.file("kept")));

    screens.clear();
    run(Command::SendToCalculator, {"j"});
    EXPECT_EQ(screens[0][2], "Räknaren har redan QXLEVEL. Ersätta den? (J/N)");
    EXPECT_EQ(session().valueNote, "QXLEVEL skickad till räknaren (" + std::to_string(expected.size()) + " byte)");
    cable.finishStandin(0);
    const std::string kept = readFile(dir.file("kept"));
    EXPECT_EQ(std::vector<std::uint8_t>(kept.begin(), kept.end()), expected);
}

TEST_F(LinkEditor, TooLittleMemoryIsRefusedBeforeAnyByteGoesOut)
{
    useVirtualCable();
    tour();
    ASSERT_TRUE(cable.startStandin({"--free", "1000", "--idle-ms", "3000"}, dir.path()));
    // The space answers the "press any key" line under the refusal.
    run(Command::SendToCalculator, {" "});
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0][2], "Räknaren har 1000 byte ledigt, QXLEVEL behöver 1765");
    EXPECT_EQ(screens[0][3], "tryck någon tangent...");
    cable.finishStandin(0);
    // The trace lists the packets by name. An RTS is the offer of a variable, so its absence shows
    // that the send stopped after asking for the free memory.
    EXPECT_EQ(cable.trace().find("RTS"), std::string::npos) << cable.trace();
    EXPECT_EQ(session().valueNote, "");
}

TEST_F(LinkEditor, EscWhileTheDataGoesOutCancelsCleanly)
{
    useVirtualCable();
    tour();
    ASSERT_TRUE(cable.startStandin({"--keep", dir.file("kept"), "--idle-ms", "3000"}, dir.path()));
    // From here on onPresent pushes the Esc by itself; the space in the call below only dismisses
    // the message that the cancel leaves.
    escapeOnFirstBar = true;
    const auto start = std::chrono::steady_clock::now();
    run(Command::SendToCalculator, {" "});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0][2], "Överföringen avbröts");
    // An empty list would make back() undefined, so this one has to stop the test.
    ASSERT_FALSE(barFills.empty());
    EXPECT_LT(barFills.back(), PROGRESS_BAR_W * PROGRESS_BAR_H);
    // The calculator had been offered the variable; the PC side's end of the
    // cable closed halfway through its data, which the calculator drops.
    EXPECT_EQ(cable.finishStandin(8000), 0) << cable.trace();
    // Shows that the cancel fell inside the transfer and not before the offer.
    EXPECT_NE(cable.trace().find("PC->TI 23 RTS"), std::string::npos) << cable.trace();
    EXPECT_FALSE(fileExists(dir.file("kept")));
    EXPECT_EQ(session().valueNote, "");
}

TEST_F(LinkEditor, ACalculatorThatIsOffSaysSoWithTheLibrarysWords)
{
    useVirtualCable();
    tour();
    ASSERT_TRUE(cable.startStandin({"--silent", "--idle-ms", "3000"}, dir.path()));
    run(Command::SendToCalculator, {" "});
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0][2], "Räknaren svarar inte: är den på och vid hemskärmen?");
    // Only the start of the library's message is compared; what follows it is left open.
    EXPECT_EQ(screens[0][3].rfind("Msg: timeout occurred while reading", 0), 0u) << screens[0][3];
}

TEST_F(LinkEditor, ReceiveOpensTheCalculatorsCoursesUntitled)
{
    useVirtualCable();
    const std::string path = tour();
    const std::vector<std::uint8_t> expected = exportedData(path);
    // The project is emptied and given another name, so the 18 courses and the empty name found
    // afterwards can only come from the receive.
    project().clear();
    settleDocument("OTHER.QXL");
    ASSERT_TRUE(cable.startStandin({"--hold", dir.file("E.8xv"), "--transfers", "1"}, dir.path()));
    run(Command::ReceiveFromCalculator, {"j"});
    EXPECT_EQ(screens[0][0], "Vill du stänga aktuellt projekt och hämta från räknaren? (J/N)");
    EXPECT_EQ(document().name(), "");
    EXPECT_EQ(project().courseCount(), 18);
    EXPECT_EQ(session().valueNote, "18 banor lästa; exporten ger samma byte");
    EXPECT_EQ(cable.finishStandin(5000), 0);
    // The same courses: their export is the variable that was held.
    ASSERT_TRUE(writeFile(dir.file("BACK.QXL"), serializeProject(project())));
    EXPECT_EQ(exportedData(dir.file("BACK.QXL")), expected);
}

// This test does not call useVirtualCable, so it starts with no settings file.
TEST_F(LinkEditor, CableSettingsAreKeptAndADamagedFileIsAskedAgain)
{
    // The list, kept in the file.
    run(Command::CableSettings, {"1", "2"});
    EXPECT_EQ(screens[0][1], "Vilken kabel? (ESC avbryt)");
    EXPECT_EQ(screenText(MESSAGE_X + 10, secondY()), "");
    EXPECT_EQ(screens[1][1], "Vilken räknare? (ESC avbryt)");
    EXPECT_EQ(session().valueNote, "Kabelinställningarna sparade");
    EXPECT_EQ(readFile(dir.file("config/qxledit/link")), "qxledit link 1\ncable silverlink\ncalc ti84p\n");

    // A damaged file is as none: the send asks again (and Esc leaves it).
    ASSERT_TRUE(writeFile(dir.file("config/qxledit/link"), "qxledit link 1\ncable carrier-pigeon\ncalc ti83p\n"));
    tour();
    screens.clear();
    run(Command::SendToCalculator, {K_ESC});
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0][1], "Vilken kabel? (ESC avbryt)");

    // A directory that cannot be made: the choice holds for this run only.
    ASSERT_TRUE(writeFile(dir.file("blocked"), "a file where the directory would be"));
    // The variable now names a plain file, below which no directory can be made, whatever rights
    // the tests run with.
    setEnvironmentVariable("XDG_CONFIG_HOME", dir.file("blocked"));
    session().valueNote.clear();
    // One answer ends the command here, where cable 1 above was followed by a question about the
    // calculator.
    run(Command::CableSettings, {"2"});
    EXPECT_EQ(session().valueNote, "Kabelinställningarna kan ej sparas; de gäller tills programmet avslutas");
}

struct SettingsText {
    const char* text;
    bool read;
};

// The format has one spelling only. A missing last newline, swapped lines, a doubled space, CRLF
// or an extra line each make the whole text unread.
TEST(LinkSettingsFile, OnlyWhatIsWrittenIsRead)
{
    const SettingsText cases[] = {
        {"qxledit link 1\ncable silverlink\ncalc ti83p\n", true},
        {"qxledit link 1\ncable tiemu\ncalc ti84p\nport 2\n", true},
        {"", false},
        {"qxledit link 2\ncable silverlink\ncalc ti83p\n", false},
        {"qxledit link 1\ncable silverlink\ncalc ti83p", false},
        {"qxledit link 1\ncalc ti83p\ncable silverlink\n", false},
        {"qxledit link 1\ncable silverlink\ncalc ti89\n", false},
        {"qxledit link 1\ncable silverlink\ncalc ti83p\nport 9\n", false},
        {"qxledit link 1\ncable  silverlink\ncalc ti83p\n", false},
        {"qxledit link 1\ncable silverlink\ncalc ti83p\nextra\n", false},
        {"qxledit link 1\r\ncable silverlink\r\ncalc ti83p\r\n", false},
    };
    for (const SettingsText& c : cases) {
        LinkSettings s;
        // 77 marks an untouched struct: a refused text must leave it there. An accepted text
        // without a port line must replace it, or formatLinkSettings could not give back the same
        // text.
        s.port = 77;
        EXPECT_EQ(parseLinkSettings(c.text, &s), c.read) << c.text;
        if (c.read) EXPECT_EQ(formatLinkSettings(s), c.text);
        else EXPECT_EQ(s.port, 77);
    }
}

TEST(LinkSettingsFile, AMissingFileOrDirectoryIsNoSettings)
{
    ScratchDir dir("qxl-link-settings");
    LinkSettings s;
    EXPECT_FALSE(loadLinkSettings(dir.file("none"), &s));
    // An empty directory name also counts as no settings.
    EXPECT_FALSE(loadLinkSettings("", &s));
    std::string error;
    LinkSettings tiemu;
    tiemu.cable = CableKind::TiEmu;
    // Neither "made" nor "made/qxledit" exists yet, so the save has to create both levels.
    ASSERT_TRUE(saveLinkSettings(dir.file("made/qxledit"), tiemu, &error)) << error;
    struct stat st {};
    ASSERT_EQ(stat(dir.file("made/qxledit").c_str(), &st), 0);
    // The mask drops the file type bits of st_mode; what is left must give access to the owner
    // alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_TRUE(loadLinkSettings(dir.file("made/qxledit"), &s));
    EXPECT_EQ(s.cable, CableKind::TiEmu);
}

}  // namespace
}  // namespace qxl
