// The keyboard prompts: key handling, bounds, drawing and return values.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/editor_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/screen_reader.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"
#include "toolkit/prompts.h"

namespace qxl {

namespace {

class PromptsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetEditor();
        setPromptBounds(94, 62);
    }
    void TearDown() override
    {
        EXPECT_EQ(pendingKeys(), 0u) << "the prompt did not read exactly its keys";
        project().clear();
    }
};

struct CoordsCase {
    int x, y;
    std::string key;
    int wantX, wantY;
};

TEST_F(PromptsTest, CoordsStepWithinTheCourseAndEveryArrowReturns)
{
    const CoordsCase cases[] = {
        {10, 10, K_RIGHT, 11, 10}, {10, 10, K_LEFT, 9, 10}, {10, 10, K_UP, 10, 11},
        {10, 10, K_DOWN, 10, 9},   {94, 5, K_RIGHT, 94, 5}, {0, 5, K_LEFT, 0, 5},
        {5, 62, K_UP, 5, 62},      {5, 0, K_DOWN, 5, 0},
    };
    for (const CoordsCase& c : cases) {
        std::int16_t x = static_cast<std::int16_t>(c.x), y = static_cast<std::int16_t>(c.y);
        pushKeys("x+" + c.key);  // keys it does not know are passed over
        EXPECT_FALSE(getCoords(&x, &y));
        EXPECT_EQ(x, c.wantX);
        EXPECT_EQ(y, c.wantY);
    }
    std::int16_t x = 3, y = 4;
    pushKeys(K_ENTER);
    EXPECT_TRUE(getCoords(&x, &y));
    EXPECT_EQ(x, 3);
}

TEST_F(PromptsTest, SpaceTogglesTheEndPointFlag)
{
    std::int16_t x = 1, y = 1, flag = 5;
    pushKeys(K_SPACE + K_SPACE + K_ENTER);
    EXPECT_FALSE(getCoords(&x, &y, &flag));
    EXPECT_EQ(flag, 0);
    EXPECT_FALSE(getCoords(&x, &y, &flag));
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(getCoords(&x, &y, &flag));
    EXPECT_EQ(flag, 1);
}

TEST_F(PromptsTest, LengthStopsOneAboveTheLargerDimension)
{
    std::int16_t len = 93;
    pushKeys("+++-" + K_ENTER);
    EXPECT_FALSE(getLength(&len));
    EXPECT_EQ(len, 94);
    EXPECT_FALSE(getLength(&len));
    EXPECT_EQ(len, 95);
    EXPECT_FALSE(getLength(&len));
    EXPECT_EQ(len, 95);
    EXPECT_FALSE(getLength(&len));
    EXPECT_EQ(len, 94);
    EXPECT_TRUE(getLength(&len));

    std::int16_t zero = 0;
    pushKeys("-");
    EXPECT_FALSE(getLength(&zero));
    EXPECT_EQ(zero, 0);
}

TEST_F(PromptsTest, BoundedLengthReportsEscThroughTheFlag)
{
    std::int16_t len = 1000;
    bool esc = false;
    pushKeys("+" + K_ENTER + K_ESC);
    EXPECT_FALSE(getLength(&len, 1000, &esc));
    EXPECT_EQ(len, 1000);
    EXPECT_TRUE(getLength(&len, 1000, &esc));
    EXPECT_FALSE(esc);
    EXPECT_TRUE(getLength(&len, 1000, &esc));
    EXPECT_TRUE(esc);
}

TEST_F(PromptsTest, DirectionFollowsTheArrowAndEnterKeepsIt)
{
    std::int16_t dir = 2;
    pushKeys(K_ENTER);
    EXPECT_TRUE(getDir(&dir));
    EXPECT_EQ(dir, 2);
    const std::pair<std::string, int> arrows[] = {{K_RIGHT, 0}, {K_UP, 1}, {K_LEFT, 2}, {K_DOWN, 3}};
    for (const auto& a : arrows) {
        pushKeys("+" + a.first);
        EXPECT_FALSE(getDir(&dir));
        EXPECT_EQ(dir, a.second);
    }
}

TEST_F(PromptsTest, QuestionsWaitForTheirAnswerAndEraseTheirText)
{
    bool shown = false;
    pushStages({K_UP + K_SPACE + "x", "n"}, [&](int) { shown = screenText(30, 400) == "Vill du avsluta? (J/N)"; });
    EXPECT_FALSE(getJN(30, 400, "Vill du avsluta? (J/N)"));
    EXPECT_TRUE(shown);
    EXPECT_EQ(screenText(30, 400), "");

    pushKeys("J");
    EXPECT_TRUE(getJN(30, 400, "Vill du avsluta? (J/N)"));

    bool esc = false;
    pushKeys("j");
    EXPECT_TRUE(getJN(30, 400, "Fråga", &esc));
    EXPECT_FALSE(esc);
    pushKeys(K_ESC);
    EXPECT_FALSE(getJN(30, 400, "Fråga", &esc));
    EXPECT_TRUE(esc);
    EXPECT_EQ(screenText(30, 400), "");
}

TEST_F(PromptsTest, WaitKeyTakesAWholeKeyAndTellsEsc)
{
    pushKeys(K_UP);
    EXPECT_FALSE(getWaitKey(30, 400, "tryck någon tangent..."));
    pushKeys(K_ESC);
    EXPECT_TRUE(getWaitKey(30, 400, "tryck någon tangent..."));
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
    const char* final;
};

TEST_F(PromptsTest, NumberFieldDigitsCursorAndBounds)
{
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
        EXPECT_EQ(getInt(30, 400, "X: _      (%i..%i)", 3, c.lo, c.hi), c.result);
        EXPECT_EQ(seen, c.shown);
        EXPECT_EQ(screenText(30, 400), c.final);
        EXPECT_EQ(getcolor(), LIGHTGREEN);
        setKeysExhaustedHandler(nullptr);
    }
}

TEST_F(PromptsTest, FileNameFieldTakesLettersThenDigitsUpToItsLength)
{
    char name[13];
    std::vector<std::string> seen;
    pushStages({"", "1", "a", "bcdefghi", K_BACKSPACE, "7" + K_ENTER},
               [&](int) { seen.push_back(screenText(30, 400)); });
    getFilename(30, 400, name, 8);
    const std::vector<std::string> want = {"_.QXL", "_.QXL", "A_.QXL", "ABCDEFGH.QXL", "ABCDEFG_.QXL"};
    EXPECT_EQ(seen, want);
    EXPECT_STREQ(name, "ABCDEFG7.QXL");
    EXPECT_EQ(screenText(30, 400), "ABCDEFG7.QXL");
}

TEST_F(PromptsTest, FileNameIgnoresEmptyEnterAndOtherKeys)
{
    char name[13] = "OLD";
    pushKeys(K_ENTER + K_ESC + "./ " + K_UP + "d3" + K_BACKSPACE + "emo" + K_ENTER);
    getFilename(30, 400, name, 8, "Z80");
    EXPECT_STREQ(name, "DEMO.Z80");
}

}  // namespace

}  // namespace qxl
