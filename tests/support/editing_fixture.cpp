// The editing-command fixture: course set-up and segmented key scripts.
#include "tests/support/editing_fixture.h"

#include "editor/command_handler.h"
#include "editor/editor_globals.h"
#include "editor/layout.h"
#include "model/course_table.h"
#include "tests/support/screen_reader.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"

namespace {

// Text cells from x to the divider of the lower half, so that the element
// list on the right never reads as part of a prompt.
std::string lineAt(int x, int y)
{
    return screenText(x, y, (MaxX / 2 - x) / FONT_W);
}

}  // namespace

PromptArea readPromptArea()
{
    return {lineAt(TITLE_X, titleY()), lineAt(PROMPT_X, promptY()), lineAt(SECOND_X, secondY()),
            lineAt(VALUE_X, valueY())};
}

std::array<std::int16_t, ELEMENT_SLOTS> slotsOf(const element* e)
{
    std::array<std::int16_t, ELEMENT_SLOTS> a{};
    for (int i = 0; i < ELEMENT_SLOTS; i++) a[i] = e->coords[i];
    return a;
}

void EditingTest::SetUp()
{
    resetEditor();
    makeCourse(94, 62);
}

void EditingTest::TearDown()
{
    setKeysExhaustedHandler(nullptr);
    freeAllLevels();
    headlessReset();
}

std::vector<Pause> EditingTest::run(int val, element* pEdit, std::vector<std::string> segments)
{
    std::vector<Pause> pauses;
    const std::size_t count = segments.size();
    pushStages(std::move(segments), [&pauses](int) {
        Pause p{readPromptArea(), {}};
        if (pTemp != nullptr) p.temp = slotsOf(pTemp);
        pauses.push_back(p);
    });
    handleMenu(val, pEdit);
    setKeysExhaustedHandler(nullptr);
    EXPECT_EQ(pauses.size() + 1, count) << "the command ended before every segment was used";
    EXPECT_EQ(pendingKeys(), 0u) << "the command ended before reading every key";
    return pauses;
}

std::vector<int> EditingTest::kinds()
{
    std::vector<int> ids;
    for (element* e = pBas; e != nullptr; e = e->pNext) ids.push_back(e->id);
    return ids;
}
