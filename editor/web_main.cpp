// qxledit in a web page: the editor's own main loop on the browser backend,
// and the page's buttons connected to the editor's requests.  The page (web/)
// starts this program once its stored files are in place.
#include <emscripten.h>
#include <sys/stat.h>

#include <string>

#include "editor/editor_main.h"
#include "editor/page_requests.h"
#include "toolkit/browser_backend.h"

// The program's entry point stays global; everything it calls is in qxl.
using namespace qxl;

namespace {

// The editor's state, here rather than in main's frame so that the page's
// requests reach the same document and session the main loop works on.
Document doc;
Session session;

// "Avsluta" ended the editor: the page says so and offers a fresh start.
EM_JS(void, pageEditorEnded, (), {
    if (Module.qxlEditorEnded) Module.qxlEditorEnded();
});

// Hands a request's outcome to the page: a file to download when `name` is
// not empty (the bytes are copied), and a status line.
EM_JS(void, pageReply, (const char* name, const char* bytes, int size, const char* status), {
    if (Module.qxlReply) {
        Module.qxlReply(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size), UTF8ToString(status));
    }
});

void serve(int kind, const char* argument)
{
    if (kind < PAGE_REQUEST_FIRST || kind > PAGE_REQUEST_LAST) {
        pageReply("", "", 0, "unknown request");
        return;
    }
    PageReply reply = servePageRequest(session, doc, static_cast<PageRequest>(kind), argument);
    pageReply(reply.name.c_str(), reply.bytes.data(), static_cast<int>(reply.bytes.size()), reply.status.c_str());
}

}  // namespace

int main()
{
    // Emscripten's C library starts with a umask of 0777, which makes every
    // new file unreadable (mode 0): a saved project could not be loaded
    // again.  022 is what a desktop session has.
    umask(022);
    setBrowserRequestHandler({pageRequestsWelcome, serve});
    int status = editorMain(session, doc);
    pageEditorEnded();
    return status;
}
