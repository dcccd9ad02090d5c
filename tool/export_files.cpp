// The export subcommand: the editor's export checks and source text, written
// to a file of the user's choosing, and the AppVar file assembled from that
// very text.
#include <string>
#include <vector>

#include "export/export_check.h"
#include "export/export_source.h"
#include "tool/appvar_file.h"
#include "tool/data_assembler.h"
#include "tool/exit_codes.h"
#include "tool/output_targets.h"
#include "tool/project_input.h"
#include "tool/project_problems.h"
#include "tool/subcommands.h"
#include "tool/tool_messages.h"

namespace qxl {

namespace {

// The AppVar bytes, from the data section of the source.  False, with every
// reason reported, when a value does not fit or the text cannot be read.
bool appVarData(const std::string& source, const std::string& path, DataImage* image)
{
    std::string error;
    if (!assembleDataSection(source, image, &error)) {
        reportError("cannot read the export text back for " + path + ": " + error);
        return false;
    }
    for (const FieldMisfit& m : image->misfits) reportError(path + " not written: " + describeMisfit(m));
    return image->misfits.empty();
}

}  // namespace

int runExport(const ExportOptions& options)
{
    Project project;
    std::string error;
    std::vector<std::string> outputs{options.z80Path};
    if (!options.appVarPath.empty()) outputs.push_back(options.appVarPath);
    if (!checkOutputTargets({options.project}, outputs, &error)) {
        reportError(error);
        return EXIT_REFUSED;
    }
    if (!loadProjectFile(options.project, &project, &error)) {
        reportError(error);
        return EXIT_REFUSED;
    }
    ExportCheck check = checkExport(project);
    if (check.refusal != ExportRefusal::None) {
        reportError("cannot export " + options.project + ": " + describeRefusal(check));
        return EXIT_REFUSED;
    }
    std::string source;
    ExportFailure why{};
    if (!Export(project, &source, &why)) {
        reportError("cannot export " + options.project + ": " + describeMissing(why));
        return EXIT_REFUSED;
    }

    const bool wantAppVar = !options.appVarPath.empty();
    DataImage image;
    bool appVarOk = wantAppVar && appVarData(source, options.appVarPath, &image);
    // The source is written even when the AppVar is refused: the text is the
    // export's, and what an assembler makes of a value that does not fit is
    // up to it.
    if (!writeOutput(options.z80Path, source, options.force)) return EXIT_REFUSED;
    if (!wantAppVar) return EXIT_DONE;
    if (!appVarOk) return EXIT_REFUSED;

    std::string file;
    if (!buildAppVarFile(image.bytes, options.archived, &file, &error)) {
        reportError(options.appVarPath + " not written: " + error);
        return EXIT_REFUSED;
    }
    return writeOutput(options.appVarPath, file, options.force) ? EXIT_DONE : EXIT_REFUSED;
}

}  // namespace qxl
