// The small 18-course project of tests/data/export_small.z80.  Keep the two
// in step: the comments in tests/data/make_export_small.py show how each
// record follows from these elements.
#include "tests/support/small_project.h"

#include <fstream>
#include <iterator>

#include "tests/support/course_builder.h"

namespace qxl {

void buildSmallProject(Project& project)
{
    project.setCourse(1, buildCourse(6, 8,
                            {{ID_STARTPLATE, {1, 50, 10, 0, 0, 12, 8}},
                             {ID_HOLE, {0, 0, 0, 50, 60}},
                             {ID_STARTSCREEN, {3, 4, 970, -1, 45}},
                             {ID_WALL, {0, 0, 10, 10, 0, 1}},
                             {ID_WALL, {10, 80, 30, 20, 0, 0}},
                             {ID_WALL, {5, 30, 60, 30, 1, 1}}}));
    // The records come in another order than in course 1: the start screen leads, the start plate
    // follows the slope, and the hole sits between the two walls.
    project.setCourse(2, buildCourse(0, 0,
                            {{ID_STARTSCREEN, {6, 2, -1, -1, -1}},
                             {ID_SLOPE, {40, 20, 30, 10, 15}},
                             {ID_STARTPLATE, {0, 10, 30, 0, 0, 10, 10}},
                             {ID_WALL, {45, 22, 65, 28, 0, 0}},
                             {ID_HOLE, {0, 0, 0, 90, 30}},
                             {ID_WALL, {50, 25, 55, 30, 1, 0}}}));
    // No start screen here. The walls differ in direction from their first pair of values to the
    // second: 40,20 to 100,50 grows in both, 20,10 to 10,20 shrinks in the first, and 6,200 to 7,0
    // moves 1 in one and 200 in the other.
    project.setCourse(3, buildCourse(20, 150,
                            {{ID_STARTPLATE, {2, 100, 100, 0, 0, 5, 6}},
                             {ID_HOLE, {0, 0, 0, 3, 3}},
                             {ID_WALL, {6, 200, 7, 0, 0, 0}},
                             {ID_WALL, {40, 20, 100, 50, 1, 0}},
                             {ID_WALL, {20, 10, 10, 20, 1, 0}},
                             {ID_WALL, {5, 30, 15, 20, 1, 0}},
                             {ID_WALL, {93, 11, 94, 1, 0, 1}}}));
    // Neither wall nor slope, but values such as 300, 855 and 1000 that do not fit in one byte.
    project.setCourse(4, buildCourse(1, 1,
                            {{ID_STARTPLATE, {1, 47, 31, 0, 0, 300, 0}},
                             {ID_HOLE, {0, 0, 0, 0, 62}},
                             {ID_STARTSCREEN, {0, 0, 1000, 855, -1}}}));
    // The remaining courses follow a formula in n, so their records differ from course to course.
    for (int n = 5; n <= 18; n++) {
        // Braces refuse a narrowing conversion from a non-constant int, hence the casts here and
        // below.
        std::int16_t v = static_cast<std::int16_t>(n);
        // Course 18 gets the start plate {2, 18, 19, 0, 0, 10, 10} and the hole {0, 0, 0, 80, 18}.
        project.setCourse(n, buildCourse(n, 0,
                                {{ID_STARTPLATE, {static_cast<std::int16_t>(n % 4), v, static_cast<std::int16_t>(n + 1), 0, 0, 10, 10}},
                                 {ID_HOLE, {0, 0, 0, 80, v}}}));
    }
}

std::string expectedSmallExport()
{
    std::ifstream in(QXL_SOURCE_DIR "/tests/data/export_small.z80", std::ios::binary);
    // These iterators take raw bytes without skipping whitespace; on a stream that failed to open,
    // the first already equals the end.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace qxl
