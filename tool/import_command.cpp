// The import subcommand: an .8xv or .Z80 the export wrote, back into a
// project file.
#include <cstdio>
#include <string>

#include "export/project_import.h"
#include "model/project_file.h"
#include "tool/exit_codes.h"
#include "tool/output_targets.h"
#include "tool/project_input.h"
#include "tool/subcommands.h"
#include "tool/tool_messages.h"

namespace qxl {

// Settles whether the output may be written before reading any input, then tells the kind of file
// from its bytes, not its name. The project is written only after the whole import succeeded, so a
// refused input leaves an existing project file as it was. Notes come out before the write and so
// appear even when it fails; the summary follows only a successful one.
int runImport(const std::string& input, const std::string& project, bool force)
{
    std::string bytes, error;
    if (!checkOutputTargets({input}, {project}, &error) ||
        !readWholeFile(input, static_cast<std::size_t>(MAX_PROJECT_FILE_SIZE), &bytes, &error)) {
        reportError(error);
        return EXIT_REFUSED;
    }
    if (importKindOf(bytes) == ImportKind::Unknown) {
        reportError(input + " cannot be read: " + describeRefusal(ImportRefusal{}));
        return EXIT_REFUSED;
    }
    Project read;
    ImportReport report;
    if (!importProjectBytes(input, bytes, &read, &error, &report)) {
        reportError(error);
        return EXIT_REFUSED;
    }
    for (const std::string& note : report.notes) reportWarning(input + ": " + note);
    if (!writeProjectOutput(project, read, force)) return EXIT_REFUSED;
    std::fprintf(stderr, "qxltool: %s\n", report.summary.c_str());
    return EXIT_DONE;
}

}  // namespace qxl
