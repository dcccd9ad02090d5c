// Project files may hold any 16-bit values: unknown kinds, far-off
// positions, negative lengths, directions outside 0..3.  Every subcommand
// must answer them with a result or a refusal, never a crash (under the
// sanitizers, undefined behaviour ends the program with a failure too).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/course_list.h"
#include "model/project.h"
#include "model/project_file.h"
#include "tests/support/course_builder.h"
#include "tests/support/scratch_dir.h"
#include "tool/tests/support/file_contents.h"
#include "tool/tests/support/run_tool.h"
#include "tool/tests/support/test_project.h"

namespace qxl {

namespace {

struct Random {
    unsigned state;
    unsigned next()
    {
        state = state * 1103515245u + 12345u;
        return state >> 8;
    }
    // Mostly the values at the ends of the range, where arithmetic breaks.
    std::int16_t value()
    {
        static const std::int16_t edges[] = {-32768, -32767, -1, 0, 1, 255, 256, 32766, 32767};
        if (next() % 2 == 0) return edges[next() % (sizeof edges / sizeof edges[0])];
        return static_cast<std::int16_t>(next() & 0xFFFF);
    }
};

void buildForeignProject(unsigned seed)
{
    Random r{seed};
    static const std::int16_t kinds[] = {ID_STARTPLATE, ID_HOLE, ID_WALL, ID_SLOPE, ID_STARTSCREEN, 7, -1};
    for (int n = 1; n <= MAX_COURSES; n++) {
        element* course = buildCourse(r.value(), r.value());
        // Every kind the export needs, then a mix, all with foreign slots.
        for (int k = 0; k < 12; k++) {
            Rec rec{k < 5 ? kinds[k] : kinds[r.next() % 7], {}};
            for (int i = 0; i < ELEMENT_SLOTS; i++) rec.coords.push_back(r.value());
            appendTo(course, rec);
        }
        project().setCourse(n, course);
    }
}

TEST(ForeignValues, EverySubcommandAnswersWithoutCrashing)
{
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ScratchDir dir;
        buildForeignProject(seed);
        std::string original = serializeProject(project());
        project().clear();
        ASSERT_TRUE(writeFile(dir.file("F.QXL"), original));

        const std::vector<std::vector<std::string>> commands = {
            {"info", "F.QXL"},
            {"export", "F.QXL", "--8xv", "F.8xv"},
            {"render", "F.QXL", "-o", "one.png", "--course", "1"},
            {"render", "F.QXL", "-o", "all.png", "--all"},
        };
        for (const auto& args : commands) {
            RunResult r = runTool(args, dir.path());
            EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 1) << args[0] << " exited with " << r.exitCode << ": " << r.err;
            // info lists what it found on standard output; the others say
            // why they refused.
            if (r.exitCode == 1 && args[0] != "info") {
                EXPECT_NE(r.err.find("qxltool: error: "), std::string::npos) << args[0] << r.err;
            }
        }

        RunResult json = runTool({"json", "F.QXL"}, dir.path());
        ASSERT_EQ(json.exitCode, 0) << json.err;
        ASSERT_TRUE(writeFile(dir.file("F.json"), json.out));
        RunResult back = runTool({"from-json", "F.json", "G.QXL"}, dir.path());
        ASSERT_EQ(back.exitCode, 0) << back.err;
        EXPECT_TRUE(readFile(dir.file("G.QXL")) == original);
    }
}

}  // namespace

}  // namespace qxl
