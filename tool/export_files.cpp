// The export subcommand: the editor's export checks and source text, written
// to a file of the user's choosing, and the AppVar file assembled from that
// very text.
#include <string>
#include <vector>

#include "export/appvar_export.h"
#include "export/export_check.h"
#include "export/export_source.h"
#include "model/file_replace.h"
#include "tool/exit_codes.h"
#include "tool/output_targets.h"
#include "tool/project_input.h"
#include "tool/project_problems.h"
#include "tool/subcommands.h"
#include "tool/tool_messages.h"

namespace qxl {

namespace {

// What is wrong with the text's values, one message each: reported before the
// source is written, as the source goes out all the same.
void reportValueProblems(const AppVarRefusal& why, const std::string& path)
{
    if (!why.unreadable.empty()) reportError("cannot read the export text back for " + path + ": " + why.unreadable);
    for (const FieldMisfit& m : why.misfits) reportError(path + " not written: " + describeMisfit(m));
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
    std::string file;
    AppVarRefusal why8xv;
    bool appVarOk = wantAppVar && appVarFromExport(source, options.archived, &file, &why8xv);
    if (wantAppVar && !appVarOk) reportValueProblems(why8xv, options.appVarPath);
    // The source is written even when the AppVar is refused: the text is the
    // export's, and what an assembler makes of a value that does not fit is
    // up to it.
    if (!writeOutput(options.z80Path, source, options.force)) return EXIT_REFUSED;
    if (!wantAppVar) return EXIT_DONE;
    if (!appVarOk) {
        if (!why8xv.tooLong.empty()) reportError(options.appVarPath + " not written: " + why8xv.tooLong);
        // An AppVar file from an earlier export stays where it is (it is the
        // user's, and may be one they mean to keep), but it no longer holds
        // the courses just written: said, so that it is not sent unawares.
        if (fileExists(options.appVarPath))
            reportError(options.appVarPath + " is left as it was: it holds an earlier export and no longer matches " +
                        options.z80Path);
        return EXIT_REFUSED;
    }
    return writeOutput(options.appVarPath, file, options.force) ? EXIT_DONE : EXIT_REFUSED;
}

}  // namespace qxl
