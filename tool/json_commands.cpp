// The json and from-json subcommands.
#include <cstdio>
#include <string>

#include "model/course_table.h"
#include "model/project_file.h"
#include "tool/exit_codes.h"
#include "tool/output_targets.h"
#include "tool/project_input.h"
#include "tool/project_json.h"
#include "tool/subcommands.h"
#include "tool/tool_messages.h"

int runJson(const std::string& project)
{
    ProjectInMemory held;
    std::string error;
    if (!checkOutputTargets({project}, {STANDARD_OUTPUT}, &error) || !loadProjectFile(project, &error)) {
        reportError(error);
        return EXIT_REFUSED;
    }
    std::string text = projectToJson(pLevels);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    if (std::ferror(stdout)) {
        reportError("cannot write to standard output");
        return EXIT_REFUSED;
    }
    return EXIT_DONE;
}

int runFromJson(const std::string& input, const std::string& project, bool force)
{
    std::string text, error;
    if (!checkOutputTargets({input}, {project}, &error) || !readWholeFile(input, MAX_JSON_BYTES, &text, &error)) {
        reportError(error);
        return EXIT_REFUSED;
    }
    element* table[MAX_LEVELS];
    if (!projectFromJson(text, table, &error)) {
        reportError(input + ": " + error);
        return EXIT_REFUSED;
    }
    std::string bytes = serializeProject(table);
    for (element*& course : table) {
        freeList(course);
        course = nullptr;
    }
    return writeOutput(project, bytes, force) ? EXIT_DONE : EXIT_REFUSED;
}
