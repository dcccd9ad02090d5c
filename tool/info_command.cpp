// The info subcommand: a readable listing of the project and what stands in
// the way of exporting it.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "tool/exit_codes.h"
#include "export/export_source.h"
#include "tool/course_listing.h"
#include "tool/course_render.h"
#include "tool/output_targets.h"
#include "tool/project_input.h"
#include "tool/project_problems.h"
#include "tool/subcommands.h"
#include "tool/tool_messages.h"

namespace qxl {

namespace {

// The size of the AppVar a project ready for export makes, or -1 when its
// text cannot be built or read back.
long appVarSize(const Project& project)
{
    std::string text, error;
    ExportFailure why{};
    DataImage image;
    if (!Export(project, &text, &why) || !assembleDataSection(text, &image, &error)) return -1;
    return static_cast<long>(image.bytes.size());
}

void printSection(const char* title, const std::vector<std::string>& lines)
{
    std::printf("%s\n", title);
    for (const std::string& line : lines) std::printf("  %s\n", line.c_str());
}

}  // namespace

int runInfo(const std::string& path)
{
    Project project;
    std::string error;
    ImportReport imported;
    if (!checkOutputTargets({path}, {STANDARD_OUTPUT}, &error) || !loadProjectFile(path, &project, &error, &imported)) {
        reportError(error);
        return EXIT_REFUSED;
    }
    startHeadlessGraphics();
    int count = project.courseCount();
    std::printf("%s: %d %s\n\n", escapeControls(path).c_str(), count, count == 1 ? "course" : "courses");
    // Line by line: a foreign course of a million records is never held as
    // one text.
    for (int n = 1; n <= count; n++) {
        listCourse(project, n, [](const std::string& line) { std::printf("%s\n", line.c_str()); });
        std::printf("\n");
    }

    ProjectProblems problems;
    if (!findProjectProblems(project, &problems, &error)) {
        reportError(error);
        return EXIT_REFUSED;
    }
    if (!problems.refusals.empty()) printSection("The export would refuse the project:", problems.refusals);
    if (!problems.misfits.empty()) {
        // Each described as it is printed, not all held as text first.
        std::printf("Values that do not fit their fields (no QXLEVEL.8xv):\n");
        for (const MisfitAt& m : problems.misfits) std::printf("  %s\n", describeMisfitAt(m).c_str());
    }
    if (!problems.warnings.empty() || !imported.notes.empty()) {
        std::printf("Warnings (the export goes ahead):\n");
        for (const WarningAt& w : problems.warnings) std::printf("  %s\n", describeWarning(w).c_str());
        // What the import could only approximate, after the project's own.
        for (const std::string& note : imported.notes) std::printf("  %s\n", note.c_str());
    }
    if (imported.imported) std::printf("Imported: %s.\n", imported.summary.c_str());
    if (problems.refusals.empty() && problems.misfits.empty())
        std::printf("Ready to export: the AppVar QXLEVEL holds %ld bytes.\n", appVarSize(project));
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        reportError(std::string("cannot write to standard output: ") + std::strerror(errno));
        return EXIT_REFUSED;
    }
    return problems.refusals.empty() && problems.misfits.empty() ? EXIT_DONE : EXIT_REFUSED;
}

}  // namespace qxl
