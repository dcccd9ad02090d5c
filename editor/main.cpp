// qxledit: the course editor in an SDL window.
#include "editor/editor_main.h"

// The program's entry point stays global; everything it calls is in qxl.
using namespace qxl;

int main()
{
    Project project;
    Session session;
    return editorMain(session, project);
}
