// The editing-command fixture: course set-up and segmented key scripts.
#include "tests/support/editing_fixture.h"

#include <cstdio>
#include <cstdlib>

#include "editor/command_handler.h"
#include "editor/course_nav.h"
#include "editor/editor_globals.h"
#include "editor/layout.h"
#include "model/course_table.h"
#include "tests/support/screen_reader.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"

namespace {

// The segments still to hand over and the pauses seen, for the handler the
// headless backend calls when its script is empty.
std::vector<std::string> waiting;
std::size_t nextSegment = 0;
std::vector<Pause> pauses;

void handOverNextSegment()
{
    Pause p{readPromptArea(), pTemp != nullptr, {}};
    if (pTemp != nullptr) p.temp = slotsOf(pTemp);
    pauses.push_back(p);
    if (nextSegment >= waiting.size()) {
        std::fprintf(stderr, "the command wants more keys than the script holds\n");
        std::abort();
    }
    pushKeys(waiting[nextSegment++]);
}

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
    headlessReset();
    MaxX = 1022;
    MaxY = 766;
    setviewport(0, 0, getmaxx(), getmaxy(), 0);
    cleardevice();
    makeCourse(94, 62);
}

void EditingTest::TearDown()
{
    freeAllLevels();
    headlessReset();
}

void EditingTest::makeCourse(int width, int height)
{
    freeAllLevels();
    level = 1;
    element* base = newElement();
    base->id = ID_BASE;
    base->coords[0] = static_cast<std::int16_t>(width - MIN_BAN_X);
    base->coords[1] = static_cast<std::int16_t>(height - MIN_BAN_Y);
    pLevels[0] = pBas = pCur = base;
    banX = width;
    banY = height;
    setPXL();
    setWinPos();
}

element* EditingTest::add(std::int16_t id, std::initializer_list<int> slots)
{
    element* e = appendElement(id);
    int i = 0;
    for (int v : slots) e->coords[i++] = static_cast<std::int16_t>(v);
    return e;
}

std::vector<Pause> EditingTest::run(int val, element* pEdit, std::vector<std::string> segments)
{
    waiting = std::move(segments);
    nextSegment = 1;
    pauses.clear();
    pushKeys(waiting.empty() ? std::string() : waiting[0]);
    setKeysExhaustedHandler(handOverNextSegment);
    handleMenu(val, pEdit);
    setKeysExhaustedHandler(nullptr);
    EXPECT_EQ(nextSegment, waiting.size()) << "the command ended before every segment was used";
    EXPECT_EQ(pendingKeys(), 0u) << "the command ended before reading every key";
    return pauses;
}

std::vector<int> EditingTest::kinds()
{
    std::vector<int> ids;
    for (element* e = pBas; e != nullptr; e = e->pNext) ids.push_back(e->id);
    return ids;
}
