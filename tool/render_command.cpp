// The render subcommand: course pictures as PNG files.
#include <string>

#include "tool/course_render.h"
#include "tool/exit_codes.h"
#include "tool/output_targets.h"
#include "tool/png_file.h"
#include "tool/project_input.h"
#include "tool/subcommands.h"
#include "tool/tool_messages.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// Keeps a large --scale of a full sheet from asking for gigabytes.
constexpr long long MAX_OUTPUT_PIXELS = 64LL * 1024 * 1024;

}  // namespace

// Turns a project file into one PNG: load, draw one course or the sheet, check the size, enlarge,
// encode, write. Every failure before the write reports its reason and returns EXIT_REFUSED, so
// nothing is written for it. A single course that cannot be drawn ends the run, while problems on
// the sheet are only warnings.
int runRender(const RenderOptions& options)
{
    Project project;
    std::string error;
    if (!checkOutputTargets({options.project}, {options.output}, &error)) {
        reportError(error);
        return EXIT_REFUSED;
    }
    if (!loadProjectFile(options.project, &project, &error)) {
        reportError(error);
        return EXIT_REFUSED;
    }
    startHeadlessGraphics();
    IndexImage picture;
    if (options.all) {
        std::string problems;
        picture = renderSheet(project, &problems);
        std::size_t start = 0;
        // Relies on each problem ending with a newline; text after the last one would get no
        // warning.
        for (std::size_t end; (end = problems.find('\n', start)) != std::string::npos; start = end + 1)
            reportWarning(problems.substr(start, end - start) + "; its cell stays empty");
    } else if (!renderCourse(project, options.course, &picture, &error)) {
        reportError("cannot render " + options.project + ": " + error);
        return EXIT_REFUSED;
    }

    // The leading 1LL makes the whole product long long, and the check must come before scaleImage
    // builds the enlarged picture. At scale 4, for instance, the limit leaves 4194304 unscaled
    // pixels.
    long long pixels = 1LL * picture.width * picture.height * options.scale * options.scale;
    if (pixels > MAX_OUTPUT_PIXELS) {
        reportError("the picture would have " + std::to_string(pixels) + " pixels; use a smaller --scale");
        return EXIT_REFUSED;
    }
    if (options.scale > 1) picture = scaleImage(picture, options.scale);

    std::string png;
    if (!encodePng(picture, palette, &png, &error)) {
        reportError("cannot encode " + options.output + ": " + error);
        return EXIT_REFUSED;
    }
    return writeOutput(options.output, png, options.force) ? EXIT_DONE : EXIT_REFUSED;
}

}  // namespace qxl
