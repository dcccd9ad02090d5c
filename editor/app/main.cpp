// qxledit: the course editor in an SDL window.
#include <cstdio>
#include <iostream>
#include <string>

#include "editor/text/catalog_dir.h"
#include "editor/app/command_line.h"
#include "editor/app/editor_main.h"
#include "editor/text/translation.h"
#include "toolkit/program_start.h"
#include "toolkit/termination_signals.h"

// The program's entry point stays global; everything it calls is in qxl.
using namespace qxl;

int main(int argc, char** argv)
{
    useByteStandardStreams();
    // Before SDL or anything else starts a thread: every thread must inherit
    // the blocked signals.
    std::string error;
    if (!installTerminationSignals(&error))
        std::fprintf(stderr, "qxledit: %s; a signal will end the editor without keeping the work\n", error.c_str());
    // The window title is UTF-8 (a plain C locale would refuse the title's
    // "ö"); the messages are initTranslation's.
    useUtf8CharacterType();
    const ProgramArguments arguments(argc, argv);
    EditorCommandLine cl = parseEditorCommandLine(arguments.argc(), arguments.argv(), std::cout, std::cerr);
    if (cl.exitNow) return cl.exitStatus;
    initTranslation(catalogDir(runningExecutable()).c_str(), cl.language.empty() ? nullptr : cl.language.c_str());
    Document doc;
    Session session;
    return editorMain(session, doc, cl.projectPath);
}
