// qxledit in a web page: the editor's own main loop on the browser backend,
// and the page's buttons connected to the editor's requests.  The page (web/)
// starts this program once its stored files are in place.
#include <emscripten.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "editor/app/editor_main.h"
#include "editor/app/page_requests.h"
#include "editor/text/translation.h"
#include "model/project_file.h"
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

// A status line while a request still runs (a refusal waiting for a key).
EM_JS(void, pageAnnounce, (const char* status), {
    if (Module.qxlAnnounce) Module.qxlAnnounce(UTF8ToString(status));
});

// The largest project file the editor reads, for the page to refuse a
// larger upload before it reads it.
EM_JS(void, pageSetProjectBound, (double bytes), {
    Module.qxlProjectBound = bytes;
});

// The language the page chose ("sv", "en": letters only, as it names them):
// its catalog from the page's catalog folder ($QXL_LOCALE_DIR), or the
// Swedish originals when there is none for it.
void useLanguage(const std::string& language)
{
    const char* dir = std::getenv("QXL_LOCALE_DIR");
    bool letters = !language.empty() && language.size() <= 8;
    for (char c : language) letters = letters && c >= 'a' && c <= 'z';
    std::string path = dir != nullptr && letters ? std::string(dir) + "/" + language + "/LC_MESSAGES/" + TEXT_DOMAIN + ".mo" : "";
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) path.clear();
    std::string error;
    if (!useCatalogFile(path, &error) && !error.empty()) std::fprintf(stderr, "qxledit: %s\n", error.c_str());
}

void serve(int kind, const char* argument)
{
    if (kind < PAGE_REQUEST_FIRST || kind > PAGE_REQUEST_LAST) {
        pageReply("", "", 0, "unknown request");
        return;
    }
    if (static_cast<PageRequest>(kind) == PageRequest::SetLanguage) useLanguage(argument);
    PageReply reply = servePageRequest(session, doc, static_cast<PageRequest>(kind), argument,
                                       [](const std::string& status) { pageAnnounce(status.c_str()); });
    pageReply(reply.name.c_str(), reply.bytes.data(), static_cast<int>(reply.bytes.size()), reply.status.c_str());
}

}  // namespace

int main()
{
    // Emscripten's C library starts with a umask of 0777, which makes every
    // new file unreadable (mode 0): a saved project could not be loaded
    // again.  022 is what a desktop session has.
    umask(022);
    const char* language = std::getenv("LANGUAGE");
    useLanguage(language != nullptr ? language : "");
    pageSetProjectBound(static_cast<double>(MAX_PROJECT_FILE_SIZE));
    usePageRequests();
    setBrowserRequestHandler({pageRequestsWelcome, serve, pageRequestEndsWait});
    int status = editorMain(session, doc);
    pageEditorEnded();
    return status;
}
