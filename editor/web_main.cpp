// qxledit in a web page: the editor's own main loop on the browser backend.
// The page (web/) loads this program once its stored files are in place.
#include <emscripten.h>

#include "editor/editor_main.h"

namespace {

// "Avsluta" ended the editor: the page says so and offers a fresh start.
EM_JS(void, pageEditorEnded, (), {
    if (Module.qxlEditorEnded) Module.qxlEditorEnded();
});

}  // namespace

int main()
{
    int status = editorMain();
    pageEditorEnded();
    return status;
}
