// Esc backs out of every name field and answers N to every Y/N question: the
// command ends where it started, with the project, its history and the
// prompt area as they were.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/app/window_close.h"
#include "editor/commands/command_handler.h"
#include "editor/text/texts.h"
#include "model/project_file.h"
#include "tests/support/editing_fixture.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/scratch_dir.h"
#include "toolkit/event_wait.h"
#include "toolkit/headless.h"

namespace qxl {

namespace {

struct EscCase {
    const char* name;
    bool unsaved;               // a change made before, so that the unsaved forms are asked
    std::function<void()> run;  // runs the command with its keys, Esc among them
    const char* asked;          // what the prompt area showed before the Esc
};

void PrintTo(const EscCase& c, std::ostream* os) { *os << c.name; }

std::string shownBeforeEsc;

// Runs `c` with `keys` up to the Esc, noting the prompt area's question or
// field title there, then the Esc.
void runUpToEsc(Command c, const std::string& keys)
{
    pushStages({keys, K_ESC}, [](int) {
        const PromptArea a = readPromptArea();
        // A question stands at the prompt; a name field's title above it.
        const bool field = a.prompt.find("_.QXL") != std::string::npos;
        shownBeforeEsc = field || a.prompt.empty() ? a.title : a.prompt;
    });
    runCommand(session(), document(), c);
    setKeysExhaustedHandler(nullptr);
}

// A close request while a command waits, its question answered with Esc:
// the wait goes on (the close event is handed back, to be passed over).
void closeAndEsc()
{
    pushClose();
    pushStages({"", K_ESC}, [](int) { shownBeforeEsc = readPromptArea().prompt; });
    const InputEvent ev = waitEvent(closeHooks(document()));
    setKeysExhaustedHandler(nullptr);
    EXPECT_EQ(ev.kind, InputKind::Close);
}

class EscBacksOut : public ::testing::TestWithParam<EscCase> {
protected:
    void SetUp() override
    {
        resetEditor();
        ASSERT_TRUE(dir.enter());
        makeCourse(100, 70);
        settleDocument("DEMO.QXL");
        shownBeforeEsc.clear();
    }
    void TearDown() override
    {
        EXPECT_EQ(pendingKeys(), 0u);
        EXPECT_TRUE(dir.leave());
        project().clear();
    }
    ScratchDir dir{"qxl-esc"};
};

TEST_P(EscBacksOut, NothingHappensAndTheCommandEndsWhereItStarted)
{
    const EscCase& c = GetParam();
    if (c.unsaved) addRecordAsChange(ID_HOLE, {0, 0, 0, 50, 35});
    const std::string before = serializeProject(project());
    const std::size_t steps = document().history().undoSteps();
    c.run();
    EXPECT_EQ(shownBeforeEsc.rfind(c.asked, 0), 0u) << "asked: " << shownBeforeEsc;
    EXPECT_FALSE(session().isExit);
    EXPECT_EQ(serializeProject(project()), before);
    EXPECT_EQ(document().history().undoSteps(), steps);
    EXPECT_EQ(document().name(), "DEMO.QXL");
    // The name field's text stays until the main loop repaints; the title
    // and the question go at once.
    const PromptArea after = readPromptArea();
    EXPECT_EQ(after.title + after.second, "") << "the title or question is erased";
}

const EscCase CASES[] = {
    {"quit", false, [] { runUpToEsc(Command::Quit, ""); }, "Vill du avsluta? (J/N)"},
    {"quit with unsaved work", true, [] { runUpToEsc(Command::Quit, ""); },
     "Projektet är inte sparat. Vill du avsluta ändå? (J/N)"},
    {"the load's question", false, [] { runUpToEsc(Command::Load, ""); }, TXT_LOAD_CONFIRM.id},
    {"the load's question over unsaved work", true, [] { runUpToEsc(Command::Load, ""); }, TXT_LOAD_UNSAVED.id},
    {"the load's name field", false, [] { runUpToEsc(Command::Load, "j"); }, TXT_OPEN.id},
    {"the load's name field with a name typed", false, [] { runUpToEsc(Command::Load, "j" + std::string("demo")); },
     TXT_OPEN.id},
    {"the close question", false, closeAndEsc, "Vill du avsluta? (J/N)"},
    {"the close question with unsaved work", true, closeAndEsc,
     "Projektet är inte sparat. Vill du avsluta ändå? (J/N)"},
};

INSTANTIATE_TEST_SUITE_P(EveryQuestionAndField, EscBacksOut, ::testing::ValuesIn(CASES));

}  // namespace

}  // namespace qxl
