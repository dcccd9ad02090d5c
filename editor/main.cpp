// qxledit: the course editor in an SDL window.
#include "editor/editor_main.h"

int main()
{
    return editorMain();
}
