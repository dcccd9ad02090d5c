// qxledit: the course editor in an SDL window.
#include <cstdio>
#include <string>

#include "editor/catalog_dir.h"
#include "editor/command_line.h"
#include "editor/editor_main.h"
#include "editor/translation.h"

// The program's entry point stays global; everything it calls is in qxl.
using namespace qxl;

int main(int argc, char** argv)
{
    EditorOptions options;
    std::string error;
    if (!parseCommandLine(argc, argv, &options, &error)) {
        std::fprintf(stderr, "qxledit: %s\n%s", error.c_str(), editorUsage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(editorUsage().c_str(), stdout);
        return 0;
    }
    initTranslation(catalogDir(runningExecutable()).c_str(),
                    options.language.empty() ? nullptr : options.language.c_str());
    Project project;
    Session session;
    return editorMain(session, project);
}
