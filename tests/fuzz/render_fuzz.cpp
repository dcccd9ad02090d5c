// libFuzzer target for the render path: a byte string read as a project file
// and, when it is one, every course drawn as qxltool render draws it (the
// editor's course view and element list on the headless raster) and all of
// them on one sheet.  Nothing may crash, leak or show undefined behaviour,
// whatever the values (walls far outside the course, sizes beyond the
// screen), and a course that is drawn gives a picture of its own size.
#include <cstdint>
#include <string>

#include "model/project.h"
#include "model/project_file.h"
#include "tool/course_render.h"
#include "tool/index_image.h"
#include "tests/fuzz/fuzz_input.h"

// The program's entry point stays global; everything it calls is in qxl.
using namespace qxl;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool started = (startHeadlessGraphics(), true);
    (void)started;
    Project project;
    if (parseProject(fuzzInputBytes(data, size), &project) != LoadResult::Loaded) return 0;
    for (int n = 1; n <= project.courseCount(); n++) {
        IndexImage picture;
        std::string error;
        if (renderCourse(project, n, &picture, &error) && (picture.width <= 0 || picture.height <= 0))
            propertyFailed("render", "course " + std::to_string(n) + " drawn without a picture");
    }
    std::string problems;
    renderSheet(project, &problems);
    return 0;
}
