// Start-up, the command loop and shutdown.  (Filled in with the foundation.)
#include "editor/editor_main.h"

int DetectVGA256()
{
    return 4;
}

void Initialize() {}

int editorMain()
{
    return 0;
}
