// Finding and fixing three faults on three courses in the whole editor:
// once with the menus and the export's one refusal at a time, once with the
// problem list (F3).  Both end with the same exported file; the key presses
// of each are printed, the figure the problem list is measured by.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor/app/editor_main.h"
#include "editor/views/layout.h"
#include "export/export_source.h"
#include "model/project_file.h"
#include "model/records.h"
#include "tests/support/course_builder.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_reader.h"
#include "toolkit/headless.h"

namespace qxl {

namespace {

using Keys = std::vector<std::string>;  // one key press each

Keys operator+(Keys a, const Keys& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Keys repeat(int n, const std::string& key)
{
    return Keys(static_cast<std::size_t>(n), key);
}

// Menu 3's third item, "Exportera banor", from the menu bar, and the key
// that closes its message.
const Keys EXPORT = {K_LEFT, K_ENTER, K_DOWN, K_DOWN, K_ENTER, "x"};
// "Ta bort element" on entry 5 (the invalid wall): menu 2's second item.
const Keys REMOVE_ENTRY_5 = Keys{K_RIGHT, K_ENTER, K_DOWN, K_ENTER} + repeat(3, K_DOWN) + Keys{K_ENTER};
// "Hål" from menu 1, placed where it starts.
const Keys PLACE_HOLE = {K_ENTER, K_ENTER, K_ENTER};
// "Gå till bana" found upwards from menu 2's end (`up` items up) and course n.
Keys gotoCourse(int up, int n)
{
    return Keys{K_RIGHT, K_ENTER} + repeat(up, K_UP) + Keys{K_ENTER, std::to_string(n), K_ENTER};
}
const Keys F3_ENTER = {K_F3, K_ENTER};
// The element F3 went to is selected: Delete removes it.
const Keys DELETE_SELECTED = {K_DELETE};

std::string readFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ThreeFaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetEditor();
        ASSERT_TRUE(dir.made());
        ASSERT_TRUE(dir.enter());
        // 18 complete courses; an invalid wall (entry 5) on courses 5 and
        // 9, and course 14 without its hole.
        Project p;
        buildMinimalProject(p, 18);
        for (int n : {5, 9}) {
            appendTo(p.course(n), {ID_SLOPE, {40, 5, 30, 10, 15}});
            appendTo(p.course(n), {ID_WALL, {45, 8, 60, 40}});
        }
        p.setCourse(14, buildCourse(0, 0, {{ID_STARTPLATE, {0, 10, 30, 0, 0, 10, 10}}}));
        std::ofstream("FAULTS.QXL", std::ios::binary) << serializeProject(p);
    }

    // Runs the editor on FAULTS.QXL with `keys`, then quits without saving;
    // returns the export it wrote.  `seen` receives the message line before
    // each key.
    std::string run(const Keys& keys)
    {
        unlink(EXPORT_FILE);
        std::vector<std::string> stages = {""};
        stages.insert(stages.end(), keys.begin(), keys.end());
        stages.push_back(K_LEFT + K_ENTER + K_UP + K_ENTER + "j");
        seen.clear();
        pushStages(stages, [this](int) { seen.push_back(screenText(MESSAGE_X, secondY(), 58)); });
        EXPECT_EQ(editorMain(session(), document(), "FAULTS.QXL"), 0);
        setKeysExhaustedHandler(nullptr);
        return readFile(EXPORT_FILE);
    }

    bool saw(const std::string& message) const
    {
        for (const std::string& s : seen)
            if (s == message) return true;
        return false;
    }

    ScratchDir dir{"qxl-faults"};
    std::vector<std::string> seen;
};

TEST_F(ThreeFaults, TheProblemListFindsAndFixesThemInFewerKeysThanTheExportsRefusals)
{
    // Each export stops at the first fault it meets and names it; the user
    // goes there (menu 2's items above "Gå till bana": "Stor vy",
    // "Översikt", and on later courses "Ångra") and fixes it, then exports
    // again.
    const Keys before = EXPORT + gotoCourse(3, 5) + REMOVE_ENTRY_5 + EXPORT + gotoCourse(4, 9) + REMOVE_ENTRY_5 +
                        EXPORT + gotoCourse(4, 14) + PLACE_HOLE + EXPORT;
    const std::string exportedBefore = run(before);
    EXPECT_TRUE(saw("Projektet kan ej exporteras, felaktig vägg på bana 5"));
    EXPECT_TRUE(saw("Projektet kan ej exporteras, felaktig vägg på bana 9"));
    EXPECT_TRUE(saw("Fel: Hål saknas på bana 14, tryck någon tangent..."));
    EXPECT_TRUE(saw("Projektet exporterat, tryck någon tangent..."));

    // F3 lists all three; Enter goes to the first one left, each time, and
    // selects its wall.
    const Keys after = F3_ENTER + DELETE_SELECTED + F3_ENTER + DELETE_SELECTED + F3_ENTER + PLACE_HOLE + EXPORT;
    const std::string exportedAfter = run(after);
    EXPECT_TRUE(saw("Projektet exporterat, tryck någon tangent..."));

    ASSERT_FALSE(exportedBefore.empty());
    EXPECT_TRUE(exportedBefore == exportedAfter) << "both ways fix the same three faults";
    std::printf("three faults on three courses: %zu key presses and 4 exports with the refusals, "
                "%zu key presses and 1 export with F3\n",
                before.size(), after.size());
    EXPECT_LT(after.size(), before.size());
}

}  // namespace

}  // namespace qxl
