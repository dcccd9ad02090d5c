// qxledit: the course editor in an SDL window.
#include <cstdio>
#include <iostream>
#include <string>

#include "editor/command_line.h"
#include "editor/editor_main.h"
#include "toolkit/termination_signals.h"

int main(int argc, char** argv)
{
    // First, before SDL or anything else starts a thread: every thread must
    // inherit the blocked signals.
    std::string error;
    if (!qxl::installTerminationSignals(&error))
        std::fprintf(stderr, "qxledit: %s; a signal will end the editor without keeping the work\n", error.c_str());
    qxl::EditorCommandLine cl = qxl::parseEditorCommandLine(argc, argv, std::cout, std::cerr);
    if (cl.exitNow) return cl.exitStatus;
    return editorMain(cl.projectPath);
}
