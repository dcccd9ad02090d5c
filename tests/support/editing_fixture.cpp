// The editing-command fixture: course set-up and segmented key scripts.
#include "tests/support/editing_fixture.h"

#include "editor/commands/command_handler.h"
#include "editor/views/layout.h"
#include "editor/commands/kind_table.h"
#include "model/course_list.h"
#include "model/project.h"
#include "tests/support/screen_reader.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"

namespace qxl {

namespace {

// Text cells from x to the divider of the lower half, so that the element
// list on the right never reads as part of a prompt.
std::string lineAt(int x, int y)
{
    return screenText(x, y, (MaxX / 2 - x) / FONT_W);
}

}  // namespace

Box colorBox(int color)
{
    // The box starts inside out, so the first matching pixel sets all four sides. When the colour
    // does not occur, right and bottom stay at -1. Only rows above MaxY / 2 are searched.
    Box b{SCREEN_W, SCREEN_H, -1, -1};
    for (int y = 0; y < MaxY / 2; y++)
        for (int x = 0; x < SCREEN_W; x++) {
            if (screenPixels[y][x] != color) continue;
            if (x < b.left) b.left = x;
            if (x > b.right) b.right = x;
            if (y < b.top) b.top = y;
            if (y > b.bottom) b.bottom = y;
        }
    return b;
}

// Units count upwards and pixels downwards, so y2 gives the top and y1 the bottom. Both end units
// are included whole: at zoom 3, x1 = 2 and x2 = 4 span originX + 6 to originX + 14, nine pixels
// for three units. Expects x1 <= x2 and y1 <= y2.
Box unitBox(long x1, long y1, long x2, long y2)
{
    const Session& s = session();
    const int z = s.zoom;
    return {static_cast<int>(s.originX + z * x1), static_cast<int>(s.originY - z * y2),
            static_cast<int>(s.originX + z * x2 + z - 1), static_cast<int>(s.originY - z * y1 + z - 1)};
}

std::string listedLine(int j)
{
    return screenText(listLineX(), listLineY(j), (MaxX - listLineX()) / FONT_W);
}

void PrintTo(const Box& b, std::ostream* os)
{
    if (b.empty())
        *os << "(empty)";
    else
        *os << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
}

PromptArea readPromptArea()
{
    return {lineAt(TITLE_X, titleY()), lineAt(PROMPT_X, promptY()), lineAt(SECOND_X, secondY()),
            lineAt(VALUE_X, valueY())};
}

// A copy, so a pause keeps the values of its moment while the command goes on changing the record.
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
    headlessReset();
}

namespace {

// What a pause keeps of the screen and of pTemp.
Pause takePause()
{
    // Without a pTemp, temp keeps its initial value from the braces here.
    Pause p{readPromptArea(), {}, colorBox(LIGHTBLUE), colorBox(LIGHTGRAY), colorBox(MAGENTA),
            screenText(listHeaderX(), listHeaderY(), (MaxX - listHeaderX()) / FONT_W), {}, {}};
    if (session().pTemp != nullptr) p.temp = slotsOf(session().pTemp);
    for (int j = 0; j < LIST_LINES; j++) {
        p.listText[j] = listedLine(j);
        p.listColor[j] = textColor(listLineX(), listLineY(j));
    }
    return p;
}

// Runs the command once the stages are set up, and checks that it used them
// all.
void runStaged(Command command, element* pEdit, std::size_t count, const std::vector<Pause>& pauses)
{
    // With a record in pEdit the command argument is ignored: the record is edited directly,
    // inside a document change.
    if (pEdit == nullptr)
        runCommand(session(), document(), command);
    else
        document().change(session(), [&](Edit&) { editElement(session(), project(), pEdit); });
    // The stage callback holds references to locals of run or runEvents, so no handler may stay
    // installed once they return.
    setKeysExhaustedHandler(nullptr);
    // Pauses fall between segments: three segments give two pauses. An empty segment list
    // therefore always fails this check.
    EXPECT_EQ(pauses.size() + 1, count) << "the command ended before every segment was used";
    EXPECT_EQ(pendingKeys(), 0u) << "the command ended before reading every key";
}

}  // namespace

std::vector<Pause> EditingTest::run(Command command, element* pEdit, std::vector<std::string> segments,
                                    std::function<void(int)> look)
{
    std::vector<Pause> pauses;
    // Taken before the move below, which gives the segments away; runStaged needs the number
    // afterwards.
    const std::size_t count = segments.size();
    // The pause is recorded before look runs, so nothing look does to the screen or the record
    // shows in it.
    pushStages(std::move(segments), [&pauses, &look](int stage) {
        pauses.push_back(takePause());
        if (look) look(stage);
    });
    runStaged(command, pEdit, count, pauses);
    return pauses;
}

// Works as run does, with each segment a list of input events instead of a key string, so that
// pointer and wheel input can be staged too.
std::vector<Pause> EditingTest::runEvents(Command command, element* pEdit, std::vector<std::vector<InputEvent>> segments,
                                          std::function<void(int)> look)
{
    std::vector<Pause> pauses;
    const std::size_t count = segments.size();
    pushEventStages(std::move(segments), [&pauses, &look](int stage) {
        pauses.push_back(takePause());
        if (look) look(stage);
    });
    runStaged(command, pEdit, count, pauses);
    return pauses;
}

std::vector<int> EditingTest::kinds()
{
    std::vector<int> ids;
    // The walk starts at the head of the list, so the base record's id comes first.
    for (element* e = currentCourse(); e != nullptr; e = e->pNext) ids.push_back(e->id);
    return ids;
}

}  // namespace qxl
