// Values typed into the step prompts: the field opened by a digit, its
// limits, its decimal and its way back to stepping.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/editor_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/screen_reader.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"
#include "toolkit/prompts.h"
#include "toolkit/typed_number.h"

namespace qxl {

namespace {

constexpr PromptBounds COURSE{200, 100};
const TypedNumber WHOLE{40, 400, 30, 0};
const TypedNumber TENTHS{40, 400, 30, 1};

EventHooks typing(const TypedNumber& form)
{
    EventHooks hooks;
    hooks.typed = &form;
    return hooks;
}

class TypedNumberTest : public ::testing::Test {
protected:
    void SetUp() override { resetEditor(); }
    void TearDown() override { EXPECT_EQ(pendingKeys(), 0u) << "the prompt did not read exactly its keys"; }
};

struct LengthCase {
    const char* keys;  // after the first digit's prompt call
    int start;
    bool ended;        // what the prompt returned
    int want;
};

TEST_F(TypedNumberTest, ALengthTypedIsSetWithinTheLimitsAndBroughtToThemBeyond)
{
    // The course's length prompt goes to one above the larger side: 201.
    const LengthCase cases[] = {
        {"57\r", 10, true, 57},
        {"201\r", 10, true, 201},
        {"202\r", 10, false, 201},    // beyond: brought to the limit and shown
        {"99999\r", 10, false, 201},  // far beyond, no overflow
        {"0\r", 10, true, 0},
        {"5\x1b", 10, false, 10},     // Esc: back to stepping, value as it was
        {"5\b\r", 10, false, 10},     // an empty field changes nothing
        {"4x,.7\r", 10, true, 47},    // keys the field has no use for are passed over
    };
    for (const LengthCase& c : cases) {
        std::int16_t len = static_cast<std::int16_t>(c.start);
        pushKeys(c.keys);
        EXPECT_EQ(getLength(typing(WHOLE), COURSE, &len), c.ended) << c.keys;
        EXPECT_EQ(len, c.want) << c.keys;
    }
}

TEST_F(TypedNumberTest, EnergiesTakeOneDecimalWithEitherSign)
{
    const LengthCase cases[] = {
        {"97,5\r", 970, true, 975}, {"97.5\r", 970, true, 975}, {"97\r", 850, true, 970},
        {"100\r", 970, true, 1000}, {"100,1\r", 970, false, 1000}, {"97,55\r", 970, true, 975},
        {"5\x1b", 970, false, 970},
    };
    for (const LengthCase& c : cases) {
        std::int16_t value = static_cast<std::int16_t>(c.start);
        bool esc = false;
        pushKeys(c.keys);
        EXPECT_EQ(getLength(typing(TENTHS), &value, 1000, &esc), c.ended) << c.keys;
        EXPECT_EQ(value, c.want) << c.keys;
        EXPECT_FALSE(esc) << "Esc inside the field is not the prompt's Esc";
    }
}

TEST_F(TypedNumberTest, ADirectionIsTypedInDegreesAndKeptToQuarterTurns)
{
    const LengthCase cases[] = {
        {"0\r", 2, true, 0},   {"90\r", 0, true, 1},   {"270\r", 0, true, 3},
        {"100\r", 0, false, 1}, {"360\r", 0, false, 3}, {"9\x1b", 2, false, 2},
    };
    for (const LengthCase& c : cases) {
        std::int16_t dir = static_cast<std::int16_t>(c.start);
        pushKeys(c.keys);
        EXPECT_EQ(getDir(typing(WHOLE), &dir), c.ended) << c.keys;
        EXPECT_EQ(dir, c.want) << c.keys;
    }
}

// What the field showed when the script ran dry, before Enter was given.
std::string shownWhileTyping;

void readFieldThenEnter()
{
    shownWhileTyping = screenText(TENTHS.x, TENTHS.y, 10);
    pushKeys("\r");
}

TEST_F(TypedNumberTest, TheFieldShowsWhatIsTypedAndIsErasedAfter)
{
    std::int16_t value = 970;
    bool esc = false;
    setcolor(YELLOW);
    pushKeys("97,5");
    setKeysExhaustedHandler(readFieldThenEnter);
    EXPECT_TRUE(getLength(typing(TENTHS), &value, 1000, &esc));
    EXPECT_EQ(shownWhileTyping, "97,5_");
    EXPECT_EQ(value, 975);
    EXPECT_EQ(screenText(TENTHS.x, TENTHS.y, 10), "") << "the field is erased when it ends";
    EXPECT_EQ(getcolor(), YELLOW) << "the caller's colour is kept for its texts";
}

TEST_F(TypedNumberTest, WithoutAFieldDigitsArePassedOverAsEver)
{
    std::int16_t len = 10;
    pushKeys("5+");
    EXPECT_FALSE(getLength(EventHooks{}, COURSE, &len));
    EXPECT_EQ(len, 11);
}

TEST(TypedNumberParse, ReadsDigitsAndOneDecimal)
{
    const struct {
        const char* text;
        int decimals;
        bool ok;
        long value;
    } cases[] = {
        {"97,5", 1, true, 975}, {"97.5", 1, true, 975}, {"97", 1, true, 970}, {"97,", 1, true, 970},
        {"0", 0, true, 0},      {"", 0, false, 0},      {"9,5", 0, false, 0}, {"9,55", 1, false, 0},
        {"1,2,3", 1, false, 0}, {"1a", 0, false, 0},
    };
    for (const auto& c : cases) {
        long value = -1;
        EXPECT_EQ(parseTypedNumber(c.text, c.decimals, &value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

}  // namespace

}  // namespace qxl
