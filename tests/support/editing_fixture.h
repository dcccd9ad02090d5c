// Test fixture for the editing commands: a course set up directly in the
// test's project and session (editor_fixture.h), and a way to run a command
// through runCommand with a key script in segments, reading the prompt area
// and pTemp back whenever the command waits for the next segment.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "editor/commands/command_handler.h"
#include "model/element.h"
#include "tests/support/editor_fixture.h"
#include "toolkit/input_event.h"

namespace qxl {

// The four text lines of the prompt area, as the screen shows them.
struct PromptArea {
    std::string title;   // command title (x 20)
    std::string prompt;  // instruction or step title (x 30)
    std::string second;  // second line (x 40)
    std::string value;   // value line (x 40)
};

PromptArea readPromptArea();

// The smallest screen rectangle holding every pixel of one colour in the
// course view (the upper half); empty when there is none.
struct Box {
    int left, top, right, bottom;
    bool empty() const { return left > right; }
};

Box colorBox(int color);

// The screen rectangle of the course units x1..x2, y1..y2 (x1 <= x2,
// y1 <= y2) at the current zoom and view position.
Box unitBox(long x1, long y1, long x2, long y2);

// Text of line j (from 0) of the element list as the screen shows it.
std::string listedLine(int j);

// How many lines of the element list a pause keeps.
constexpr int LIST_LINES = 6;

// What the screen and the session's pTemp held when the command asked for a
// key that the script did not hold yet.
struct Pause {
    PromptArea area;
    std::array<std::int16_t, ELEMENT_SLOTS> temp;  // session().pTemp's slots (zero when null)
    Box highlighted;                               // light blue in the course view
    Box startScreen;                               // light grey
    Box outline;                                   // magenta
    std::string header;                            // the element list's header
    std::array<std::string, LIST_LINES> listText;  // its first lines
    std::array<int, LIST_LINES> listColor;
};

// Starts every test on a 94 x 62 course 1 holding only its base record.
class EditingTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `command` from the menu bar (pEdit null), or the editor of
    // pEdit's kind on pEdit, as one change of document(), on the first segment
    // of keys; each further segment is handed over only once the command has used up the ones
    // before and waits for a key.  Returns one pause per further segment.
    // `look`, when given, runs at every pause too, to check the raster itself.
    // Fails the test unless every segment was handed over and every key read.
    std::vector<Pause> run(Command command, element* pEdit, std::vector<std::string> segments,
                           std::function<void(int)> look = nullptr);
    // The same with segments of any events (pointer, wheel, ...).
    std::vector<Pause> runEvents(Command command, element* pEdit, std::vector<std::vector<InputEvent>> segments,
                                 std::function<void(int)> look = nullptr);

    // The kinds of the current course's records, in list order.
    static std::vector<int> kinds();
};

// The slots of a record as an array, for comparisons.
std::array<std::int16_t, ELEMENT_SLOTS> slotsOf(const element* e);

inline bool operator==(const Box& a, const Box& b)
{
    return (a.empty() && b.empty()) ||
           (a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom);
}

void PrintTo(const Box& b, std::ostream* os);

}  // namespace qxl
