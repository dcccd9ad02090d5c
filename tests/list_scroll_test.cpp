// The element list of a 255-record course while "Ändra element" and "Ta bort
// element" move the highlight: the highlighted entry is always on the
// screen, with markers counting the entries out of sight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/commands/command_handler.h"
#include "editor/views/layout.h"
#include "editor/views/layout.h"
#include "model/course_list.h"
#include "model/project.h"
#include "tests/support/editing_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/screen_reader.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// Where the highlighted entry stands, and the panel's first and last lines.
struct Seen {
    int row = -1;
    std::string highlighted, top, bottom;
};

Seen seeList()
{
    Seen s;
    for (int j = 0; j < listRows(); j++) {
        if (textColor(listLineX(), listLineY(j)) != LIGHTBLUE) continue;
        s.row = j;
        s.highlighted = listedLine(j);
    }
    s.top = listedLine(0);
    s.bottom = listedLine(listRows() - 1);
    return s;
}

class ListScrollTest : public EditingTest {
protected:
    void SetUp() override
    {
        EditingTest::SetUp();
        makeCourse(300, 100);
        for (int i = 1; i <= 254; i++) addRecord(ID_WALL, {i, 0, i, 10, 0, 0});
    }
};

TEST_F(ListScrollTest, ChangeElementKeepsTheHighlightOnTheScreenAllTheWay)
{
    std::vector<Seen> seen;
    // Up wraps from the base to the last entry, Down back to the base; then
    // 40 Downs walk past the first window.
    std::vector<std::string> keys{"", K_UP, K_DOWN};
    for (int i = 0; i < 40; i++) keys.push_back(K_DOWN);
    keys.push_back(K_ESC);
    run(Command::ChangeElement, nullptr, keys, [&](int) { seen.push_back(seeList()); });
    ASSERT_EQ(seen.size(), 43u);

    EXPECT_EQ(seen[0].row, 0);
    EXPECT_EQ(seen[0].highlighted, "Banstorlek (x: 300, y: 100)");
    EXPECT_EQ(seen[0].bottom, "(220 element nedanför)");

    EXPECT_EQ(seen[1].highlighted, "Vägg (x1: 254, y1: 0; x2: 254, y2 10)");
    EXPECT_EQ(seen[1].row, 35);
    EXPECT_EQ(seen[1].top, "(220 element ovanför)");

    EXPECT_EQ(seen[2].row, 0) << "wrapped to the top again";
    EXPECT_EQ(seen[2].bottom, "(220 element nedanför)");

    for (int i = 1; i <= 40; i++) {
        SCOPED_TRACE(i);
        const Seen& s = seen[2 + i];
        EXPECT_EQ(s.highlighted, "Vägg (x1: " + std::to_string(i) + ", y1: 0; x2: " + std::to_string(i) + ", y2 10)");
        EXPECT_GE(s.row, 0);
    }
    // Entry 41 is shown on the last line above the marker.
    EXPECT_EQ(seen[42].row, 34);
    EXPECT_EQ(seen[42].top, "(7 element ovanför)");
    EXPECT_EQ(seen[42].bottom, "(214 element nedanför)");
}

TEST_F(ListScrollTest, RemoveElementReachesTheLastEntryOnTheScreen)
{
    Seen atLast;
    run(Command::RemoveElement, nullptr, {"", K_UP, K_ENTER}, [&](int stage) {
        if (stage == 1) atLast = seeList();
    });
    EXPECT_EQ(atLast.highlighted, "Vägg (x1: 254, y1: 0; x2: 254, y2 10)");
    EXPECT_EQ(countElements(session().pBas), 254);
    EXPECT_EQ(lastElement(session().pBas)->coords[0], 253);
}

}  // namespace

}  // namespace qxl
