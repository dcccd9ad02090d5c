// What the buttons of the web page ask of the editor: open a project from the
// user's computer, and hand out the project, the export and the AppVar file
// for download.  Each request runs through the editor's own code (the load
// checks and messages, the export command, the AppVar builder of qxltool),
// and only while the editor waits at its menu bar, where no command holds a
// record of the project it could lose.  Nothing here knows of the browser:
// the browser backend passes requests in and downloads out.
#pragma once

#include <string>

#include "editor/document.h"
#include "editor/session.h"

namespace qxl {

// The requests, as the page numbers them.
enum class PageRequest : int {
    OpenProject = 1,      // load the uploaded file at the given path
    DownloadProject = 2,  // the project in memory as NAME.QXL
    DownloadExport = 3,   // the export command, then ZQXLEVEL.Z80
    DownloadAppVar = 4,   // the export command, then QXLEVEL.8xv from its text
};
constexpr int PAGE_REQUEST_FIRST = 1;
constexpr int PAGE_REQUEST_LAST = 4;
static_assert(static_cast<int>(PageRequest::OpenProject) == PAGE_REQUEST_FIRST &&
                  static_cast<int>(PageRequest::DownloadAppVar) == PAGE_REQUEST_LAST,
              "the page (web/qxledit-page.js, REQUEST) numbers the requests 1..4 in this order");

// The file names of the AppVar download.
constexpr const char* APPVAR_FILE = "QXLEVEL.8xv";

// What a request gives back: a file to download when `name` is not empty,
// and a line for the page's status (English, as qxltool's reasons are) when
// something the editor's screen does not say went wrong.
struct PageReply {
    std::string name;
    std::string bytes;
    std::string status;
};

// The editor's main loop marks the time it waits at the menu bar.
void setAtMenuBar(bool atBar);

// Whether a request may be served now: at the menu bar, and not inside
// another request.
bool pageRequestsWelcome();

// Serves one request on the document, with `s`'s waits, and repaints
// the whole screen afterwards, as the main loop does after a command.  `uploadPath` is only read for OpenProject: the
// path of the uploaded file, whose name must be NAME.QXL (1 to 8 letters and
// digits, starting with a letter); the project is replaced only when that
// file is a complete project, otherwise the editor's own message for it is
// shown and the project stays as it was.  Never fails: what did not work is
// in the reply's status or on the screen.
// An upload that replaces the project is one undo step, as "Ladda projekt"
// is; downloading the project saves it under its name (asked when it has
// none).
PageReply servePageRequest(Session& s, Document& doc, PageRequest request, const std::string& uploadPath);

}  // namespace qxl
