// The json and from-json subcommands.
#include <cstdio>
#include <string>

#include "model/project_file.h"
#include "tool/exit_codes.h"
#include "tool/output_targets.h"
#include "tool/project_input.h"
#include "tool/project_json.h"
#include "tool/subcommands.h"
#include "tool/tool_messages.h"

namespace qxl {

int runJson(const std::string& path)
{
    Project project;
    std::string error;
    if (!checkOutputTargets({path}, {STANDARD_OUTPUT}, &error) || !loadProjectFile(path, &project, &error)) {
        reportError(error);
        return EXIT_REFUSED;
    }
    // The one way every subcommand writes standard output, which names the
    // cause of a failed write (a closed pipe: "Broken pipe").
    return writeOutput(STANDARD_OUTPUT, projectToJson(project), false) ? EXIT_DONE : EXIT_REFUSED;
}

int runFromJson(const std::string& input, const std::string& project, bool force)
{
    std::string text, error;
    if (!checkOutputTargets({input}, {project}, &error) || !readWholeFile(input, MAX_JSON_BYTES, &text, &error)) {
        reportError(error);
        return EXIT_REFUSED;
    }
    Project read;
    if (!projectFromJson(text, &read, &error)) {
        reportError(input + ": " + error);
        return EXIT_REFUSED;
    }
    return writeProjectOutput(project, read, force) ? EXIT_DONE : EXIT_REFUSED;
}

}  // namespace qxl
