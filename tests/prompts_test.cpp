// The keyboard prompts: key handling, bounds, drawing and return values.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "model/course_list.h"
#include "model/project.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/input_noise.h"
#include "tests/support/keys.h"
#include "tests/support/screen_reader.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"
#include "toolkit/prompts.h"

namespace qxl {

namespace {

// No close handling: what the prompts do without an editor around them.
const EventHooks NO_HOOKS{};
// Given as capitals, but the small letters answer as well.
const YesNoKeys JA_NEJ{'J', 'N'};
// The area of a 94 x 62 course.
constexpr PromptBounds COURSE{94, 62};

class PromptsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetEditor();
    }
    void TearDown() override
    {
        // A prompt that returns too early leaves keys behind. They would otherwise go unnoticed,
        // since the return value alone may still look right.
        EXPECT_EQ(pendingKeys(), 0u) << "the prompt did not read exactly its keys";
        project().clear();
    }
};

// Start point, the one arrow pressed, and the point expected after it.
struct CoordsCase {
    int x, y;
    std::string key;
    int wantX, wantY;
};

TEST_F(PromptsTest, CoordsStepWithinTheCourseAndEveryArrowReturns)
{
    // y grows upwards, so Up takes 10 to 11. The last four cases start on a border: 94 and 62 are
    // themselves allowed values, and an arrow that would leave the course still ends the call,
    // with the point unchanged.
    const CoordsCase cases[] = {
        {10, 10, K_RIGHT, 11, 10}, {10, 10, K_LEFT, 9, 10}, {10, 10, K_UP, 10, 11},
        {10, 10, K_DOWN, 10, 9},   {94, 5, K_RIGHT, 94, 5}, {0, 5, K_LEFT, 0, 5},
        {5, 62, K_UP, 5, 62},      {5, 0, K_DOWN, 5, 0},
    };
    for (const CoordsCase& c : cases) {
        std::int16_t x = static_cast<std::int16_t>(c.x), y = static_cast<std::int16_t>(c.y);
        // The two unknown keys must be consumed within the same call. If either ended it, the
        // arrow would stay queued and the point would not move.
        pushKeys("x+" + c.key);  // keys it does not know are passed over
        EXPECT_FALSE(getCoords(NO_HOOKS, COURSE, &x, &y));
        EXPECT_EQ(x, c.wantX);
        EXPECT_EQ(y, c.wantY);
    }
    // Enter is the key that returns true, and it leaves the point where it was.
    std::int16_t x = 3, y = 4;
    pushKeys(K_ENTER);
    EXPECT_TRUE(getCoords(NO_HOOKS, COURSE, &x, &y));
    EXPECT_EQ(x, 3);
}

TEST_F(PromptsTest, SpaceTogglesTheEndPointFlag)
{
    // Starting from 5 shows that the flag is switched as zero or non-zero: the first Space turns 5
    // into 0, the second turns 0 into 1. Each Space ends its call with false, like an arrow, so
    // the caller can redraw before asking again.
    std::int16_t x = 1, y = 1, flag = 5;
    pushKeys(K_SPACE + K_SPACE + K_ENTER);
    EXPECT_FALSE(getCoords(NO_HOOKS, COURSE, &x, &y, &flag));
    EXPECT_EQ(flag, 0);
    EXPECT_FALSE(getCoords(NO_HOOKS, COURSE, &x, &y, &flag));
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(getCoords(NO_HOOKS, COURSE, &x, &y, &flag));
    EXPECT_EQ(flag, 1);
}

TEST_F(PromptsTest, LengthStopsOneAboveTheLargerDimension)
{
    // The limit is the larger side plus one, here 94 + 1 = 95. The three plus keys give 94, 95 and
    // 95 again, and the minus goes back to 94. A key at the limit still ends its call.
    std::int16_t len = 93;
    pushKeys("+++-" + K_ENTER);
    EXPECT_FALSE(getLength(NO_HOOKS, COURSE, &len));
    EXPECT_EQ(len, 94);
    EXPECT_FALSE(getLength(NO_HOOKS, COURSE, &len));
    EXPECT_EQ(len, 95);
    EXPECT_FALSE(getLength(NO_HOOKS, COURSE, &len));
    EXPECT_EQ(len, 95);
    EXPECT_FALSE(getLength(NO_HOOKS, COURSE, &len));
    EXPECT_EQ(len, 94);
    EXPECT_TRUE(getLength(NO_HOOKS, COURSE, &len));

    // The lower end is 0, and a minus there returns without going negative.
    std::int16_t zero = 0;
    pushKeys("-");
    EXPECT_FALSE(getLength(NO_HOOKS, COURSE, &zero));
    EXPECT_EQ(zero, 0);
}

TEST_F(PromptsTest, BoundedLengthReportsEscThroughTheFlag)
{
    // This overload takes its maximum directly, so a plus at 1000 stays at 1000. Enter and Esc
    // both return true; only the flag tells a confirmed length from an abandoned one.
    std::int16_t len = 1000;
    bool esc = false;
    pushKeys("+" + K_ENTER + K_ESC);
    EXPECT_FALSE(getLength(NO_HOOKS, &len, 1000, &esc));
    EXPECT_EQ(len, 1000);
    EXPECT_TRUE(getLength(NO_HOOKS, &len, 1000, &esc));
    EXPECT_FALSE(esc);
    EXPECT_TRUE(getLength(NO_HOOKS, &len, 1000, &esc));
    EXPECT_TRUE(esc);
}

TEST_F(PromptsTest, DirectionFollowsTheArrowAndEnterKeepsIt)
{
    std::int16_t dir = 2;
    pushKeys(K_ENTER);
    EXPECT_TRUE(getDir(NO_HOOKS, &dir));
    EXPECT_EQ(dir, 2);
    // Directions count anticlockwise from right: 0 right, 1 up, 2 left, 3 down.
    const std::pair<std::string, int> arrows[] = {{K_RIGHT, 0}, {K_UP, 1}, {K_LEFT, 2}, {K_DOWN, 3}};
    for (const auto& a : arrows) {
        pushKeys("+" + a.first);
        EXPECT_FALSE(getDir(NO_HOOKS, &dir));
        EXPECT_EQ(dir, a.second);
    }
}

TEST_F(PromptsTest, QuestionsWaitForTheirAnswerAndEraseTheirText)
{
    bool shown = false;
    // The callback runs once the first stage is used up. Seeing the question on the screen then
    // proves that the arrow, Space and x were read without answering it; only after that does n
    // arrive.
    pushStages({K_UP + K_SPACE + "x", "n"}, [&](int) { shown = screenText(30, 400) == "Vill du avsluta? (J/N)"; });
    EXPECT_FALSE(askYesNo(NO_HOOKS, JA_NEJ, 30, 400, "Vill du avsluta? (J/N)"));
    EXPECT_TRUE(shown);
    EXPECT_EQ(screenText(30, 400), "");

    pushKeys("J");
    EXPECT_TRUE(askYesNo(NO_HOOKS, JA_NEJ, 30, 400, "Vill du avsluta? (J/N)"));

    // With a flag passed, Esc also ends the question. It returns false just as a no does, so a
    // caller that must tell the two apart has to look at the flag.
    bool esc = false;
    pushKeys("j");
    EXPECT_TRUE(askYesNo(NO_HOOKS, JA_NEJ, 30, 400, "Fråga", &esc));
    EXPECT_FALSE(esc);
    pushKeys(K_ESC);
    EXPECT_FALSE(askYesNo(NO_HOOKS, JA_NEJ, 30, 400, "Fråga", &esc));
    EXPECT_TRUE(esc);
    EXPECT_EQ(screenText(30, 400), "");
}

// The keys are the caller's: under Y and N, J is just another key.
TEST_F(PromptsTest, QuestionsTakeTheCallersKeysInEitherCase)
{
    const YesNoKeys yesNo{'Y', 'N'};
    // In the fourth case both forms of J and the Enter are passed over, and the false comes from
    // the N at the end.
    const struct {
        std::string keys;
        bool yes;
    } cases[] = {{"y", true}, {"Y", true}, {"n", false}, {"jJ" + K_ENTER + "N", false}, {"j" + K_UP + "y", true}};
    for (const auto& c : cases) {
        pushKeys(c.keys);
        EXPECT_EQ(askYesNo(NO_HOOKS, yesNo, 30, 400, "Quit? (Y/N)"), c.yes) << c.keys;
        // Checked inside the loop as well, because a key left over here would be read by the next
        // case and blamed on it.
        EXPECT_EQ(pendingKeys(), 0u) << c.keys;
    }
    bool esc = false;
    pushKeys("j" + K_ESC);
    EXPECT_FALSE(askYesNo(NO_HOOKS, yesNo, 30, 400, "Overwrite? (Y/N)", &esc));
    EXPECT_TRUE(esc);
    EXPECT_EQ(screenText(30, 400), "");
}

TEST_F(PromptsTest, WaitKeyTakesAWholeKeyAndTellsEsc)
{
    // The arrow has to be consumed completely: any rest of it would be taken by the second call,
    // which would then return false before it reached the Esc.
    pushKeys(K_UP);
    EXPECT_FALSE(getWaitKey(NO_HOOKS, 30, 400, "tryck någon tangent..."));
    pushKeys(K_ESC);
    EXPECT_TRUE(getWaitKey(NO_HOOKS, 30, 400, "tryck någon tangent..."));
    EXPECT_EQ(screenText(30, 400), "");
}

// Keys in stages; after each stage but the last, the field must read as given.
struct IntCase {
    const char* name;
    int lo;
    long hi;
    std::vector<std::string> stages;
    std::vector<std::string> shown;  // field text after each stage but the last
    int result;
    // Field text once the prompt has returned, with the cursor gone.
    const char* final;
};

TEST_F(PromptsTest, NumberFieldDigitsCursorAndBounds)
{
    // In the first case the 7 finds all three positions taken and is dropped, so Enter accepts
    // 100. In the second, 5 is below 94 and Enter is ignored; Backspace removes the 5 and 99 is
    // accepted. In the third, a lone 0 shows no cursor and the 9 replaces it. In the last, four
    // digits fit although the call asks for 3, because the upper bound is above 999.
    const IntCase cases[] = {
        {"three digits fill the field", 94, 634, {"1", "0", "0", "7" + K_ENTER},
         {"X: 1_     (94..634)", "X: 10_    (94..634)", "X: 100    (94..634)"}, 100, "X: 100    (94..634)"},
        {"below the range waits", 94, 634, {"5" + K_ENTER, K_BACKSPACE + "99" + K_ENTER},
         {"X: 5_     (94..634)"}, 99, "X: 99     (94..634)"},
        {"empty Enter below lo is ignored", 94, 634, {K_ENTER, "0", "9", "5" + K_ENTER},
         {"X: _      (94..634)", "X: 0      (94..634)", "X: 9_     (94..634)"}, 95, "X: 95     (94..634)"},
        {"empty Enter with lo 0", 0, 634, {K_ENTER}, {}, 0, "X: 0      (0..634)"},
        {"arrows count as no key", 94, 634, {K_LEFT + "1" + K_UP + "20" + K_ENTER}, {}, 120,
         "X: 120    (94..634)"},
        {"four positions above 999", 94, 1018, {"1018" + K_ENTER}, {}, 1018, "X: 1018   (94..1018)"},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.name);
        cleardevice();
        std::vector<std::string> seen;
        pushStages(c.stages, [&](int) { seen.push_back(screenText(30, 400)); });
        // The underscore in the format marks the field. Digits and cursor take the place of the
        // blanks after it, so the range in brackets keeps its column.
        EXPECT_EQ(getInt(NO_HOOKS, 30, 400, "X: _      (%i..%i)", 3, c.lo, c.hi), c.result);
        EXPECT_EQ(seen, c.shown);
        EXPECT_EQ(screenText(30, 400), c.final);
        EXPECT_EQ(getcolor(), LIGHTGREEN);
        // The stage callback captures this round's seen by reference, so no handler may stay set
        // once seen is gone.
        setKeysExhaustedHandler(nullptr);
    }
}

TEST_F(PromptsTest, FileNameFieldTakesLettersThenDigitsUpToItsLength)
{
    // Room for the longest result: 8 characters, the 4 of the extension with its dot, and the
    // terminating zero.
    char name[13];
    std::vector<std::string> seen;
    // The empty first stage catches the field before any key. The 1 is refused because a name must
    // begin with a letter, the i because eight characters are already there. Backspace then
    // removes the H and makes room for the 7, which is allowed in a later position.
    pushStages({"", "1", "a", "bcdefghi", K_BACKSPACE, "7" + K_ENTER},
               [&](int) { seen.push_back(screenText(30, 400)); });
    getFilename(NO_HOOKS, 30, 400, name, 8);
    const std::vector<std::string> want = {"_.QXL", "_.QXL", "A_.QXL", "ABCDEFGH.QXL", "ABCDEFG_.QXL"};
    EXPECT_EQ(seen, want);
    EXPECT_STREQ(name, "ABCDEFG7.QXL");
    EXPECT_EQ(screenText(30, 400), "ABCDEFG7.QXL");
}

TEST_F(PromptsTest, FileNameIgnoresEmptyEnterAndOtherKeys)
{
    // The old content is not offered for editing. Enter on the empty field, Esc, the punctuation
    // and the arrow do nothing; Backspace removes the 3 after D, and emo completes DEMO. The last
    // argument replaces the default extension.
    char name[13] = "OLD";
    pushKeys(K_ENTER + K_ESC + "./ " + K_UP + "d3" + K_BACKSPACE + "emo" + K_ENTER);
    getFilename(NO_HOOKS, 30, 400, name, 8, "Z80");
    EXPECT_STREQ(name, "DEMO.Z80");
}

// Every prompt reads only keystrokes: pointer, wheel, resize, Tab, F1,
// Ctrl+letters, stray text and close requests (without close hooks) before
// every key leave its result as the keys alone give it.  Ctrl+J and Ctrl+N
// answer no question, Ctrl+A types no letter, and nothing ends a wait for
// "any key".
TEST_F(PromptsTest, EventsThatAreNoKeystrokeChangeNothing)
{
    // run returns its outcome as text, so prompts with different results share one table. Its
    // variables are local to the call, which lets the same case run twice from the same start.
    struct Case {
        const char* name;
        std::string keys;
        std::function<std::string()> run;
        std::string want;
    };
    // A bool prints as 0 or 1: "0 1 0" for the direction means not confirmed, direction 1, and an
    // unused third place.
    auto text = [](bool done, int a, int b) {
        return std::to_string(done) + " " + std::to_string(a) + " " + std::to_string(b);
    };
    const Case cases[] = {
        {"direction", K_UP,
         [&] {
             std::int16_t d = 0;
             bool done = getDir(NO_HOOKS, &d);
             return text(done, d, 0);
         },
         "0 1 0"},
        {"coordinates", K_RIGHT + K_UP,
         [&] {
             // One call per arrow: the first takes x to 6, the second y to 6.
             std::int16_t x = 5, y = 5;
             getCoords(NO_HOOKS, COURSE, &x, &y);
             bool done = getCoords(NO_HOOKS, COURSE, &x, &y);
             return text(done, x, y);
         },
         "0 6 6"},
        {"end-point flag", K_SPACE,
         [&] {
             std::int16_t x = 5, y = 5, flag = 0;
             bool done = getCoords(NO_HOOKS, COURSE, &x, &y, &flag);
             return text(done, flag, 0);
         },
         "0 1 0"},
        {"length", "+",
         [&] {
             std::int16_t len = 3;
             bool done = getLength(NO_HOOKS, COURSE, &len);
             return text(done, len, 0);
         },
         "0 4 0"},
        {"bounded length", K_ESC,
         [&] {
             std::int16_t len = 3;
             bool esc = false;
             bool done = getLength(NO_HOOKS, &len, 10, &esc);
             return text(done, len, esc);
         },
         "1 3 1"},
        {"question", "n", [&] { return text(askYesNo(NO_HOOKS, JA_NEJ, 30, 400, "Fråga"), 0, 0); }, "0 0 0"},
        {"question with Esc", "J",
         [&] {
             bool esc = false;
             bool yes = askYesNo(NO_HOOKS, JA_NEJ, 30, 400, "Fråga", &esc);
             return text(yes, esc, 0);
         },
         "1 0 0"},
        {"any key", K_ESC, [&] { return text(getWaitKey(NO_HOOKS, 30, 400, "tryck"), 0, 0); }, "1 0 0"},
        {"number", "12" + K_ENTER, [&] { return std::to_string(getInt(NO_HOOKS, 30, 400, "X: _      (%i..%i)", 3, 0, 634)); },
         "12"},
        {"file name", "b7" + K_ENTER,
         [&] {
             char name[13] = {};
             getFilename(NO_HOOKS, 30, 400, name, 8);
             return std::string(name);
         },
         "B7.QXL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cleardevice();
        pushKeys(c.keys);
        EXPECT_EQ(c.run(), c.want) << "keys alone";
        // Cleared again so that the second run draws on the same empty screen as the first.
        cleardevice();
        pushKeysAmidNoise(c.keys, true);
        EXPECT_EQ(c.run(), c.want) << "keys amid other events";
        EXPECT_EQ(pendingKeys(), 0u);
    }
}

// The bounds come from the caller alone: the same steps stop at the borders
// of whatever bounds are given.
TEST_F(PromptsTest, PointsAndLengthsKeepToTheBoundsTheCallerGives)
{
    // The point starts at (3, 2) and the length at 3. With bounds 2 x 1 the point is already
    // outside and stays put, and the length limit is 2 + 1 = 3. With 1 x 700, x cannot move, y
    // goes to 3, and the limit of 701 lets the length reach 5.
    const struct {
        PromptBounds bounds;
        int wantX, wantY, wantLength;
    } cases[] = {
        {{3, 2}, 3, 2, 4},      // at the corner already
        {{94, 62}, 4, 3, 5},    // room to move
        {{2, 1}, 3, 2, 3},      // beyond the border: not moved further out
        {{1, 700}, 3, 3, 5},    // the larger side limits the length
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bounds.width << "x" << c.bounds.height);
        std::int16_t x = 3, y = 2, len = 3;
        // Four keys for the four calls below, each of which returns after one key: right, up, then
        // a plus for each length call.
        pushKeys(K_RIGHT + K_UP + "++");
        getCoords(NO_HOOKS, c.bounds, &x, &y);
        getCoords(NO_HOOKS, c.bounds, &x, &y);
        getLength(NO_HOOKS, c.bounds, &len);
        getLength(NO_HOOKS, c.bounds, &len);
        EXPECT_EQ(x, c.wantX);
        EXPECT_EQ(y, c.wantY);
        EXPECT_EQ(len, c.wantLength);
    }
}

}  // namespace

}  // namespace qxl
