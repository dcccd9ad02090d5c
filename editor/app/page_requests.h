// What the buttons of the web page ask of the editor: open a project from the
// user's computer, and hand out the project, the export and the AppVar file
// for download.  Each request runs through the editor's own code (the load
// checks and messages, the export command, the AppVar builder of qxltool),
// and only while the editor waits at its menu bar, where no command holds a
// record of the project it could lose.  Nothing here knows of the browser:
// the browser backend passes requests in and downloads out.
#pragma once

#include <functional>
#include <string>

#include "editor/document/document.h"
#include "editor/document/session.h"

namespace qxl {

// The requests, as the page numbers them.
enum class PageRequest : int {
    OpenProject = 1,      // load the uploaded file at the given path
    DownloadProject = 2,  // the project in memory as NAME.QXL
    DownloadExport = 3,   // the export command, then ZQXLEVEL.Z80
    DownloadAppVar = 4,   // the export's checks, then QXLEVEL.8xv from its text
    SetLanguage = 5,      // the screen again in the language the page switched to
};
constexpr int PAGE_REQUEST_FIRST = 1;
constexpr int PAGE_REQUEST_LAST = 5;
static_assert(static_cast<int>(PageRequest::OpenProject) == PAGE_REQUEST_FIRST &&
                  static_cast<int>(PageRequest::SetLanguage) == PAGE_REQUEST_LAST,
              "the page (web/qxledit-page.js, REQUEST) numbers the requests 1..5 in this order");

// The file names of the AppVar download.
constexpr const char* APPVAR_FILE = "QXLEVEL.8xv";

// What a request gives back: a file to download when `name` is not empty
// (for OpenProject: the name the project was opened under, and no bytes),
// and a line for the page's status when something went wrong: a refusal in
// the screen's language, as the screen shows it too, with qxltool's English
// reason when the AppVar cannot be made.
struct PageReply {
    std::string name;
    std::string bytes;
    std::string status;
};

// The editor's main loop marks the time it waits at the menu bar.
void setAtMenuBar(bool atBar);

// Whether the page's requests are served at all: the web build says so once,
// before the start (the tests switch it back).
void usePageRequests(bool inUse = true);

// Whether usePageRequests said so: the editor runs in the web page.
bool pageRequestsInUse();

// The kinds of request that may be served now, as a mask with bit k for
// kind k: every kind at the menu bar, only OpenProject at the first
// course-size question, none inside another request.
int pageRequestsWelcome();

// Whether the request just served ended the question it came in (an upload
// at the first course-size question): the wait then ends as if Esc had
// been pressed.  Reading it clears it.
bool pageRequestEndsWait();

// The start's new course 1 (startFirstCourse), inside the start's change
// `e`.  With page requests in use, an upload while its size is asked opens
// the project in place of the new course, with the load's checks and
// messages, as at the menu bar but as the start itself (no undo step); a
// refused upload asks the size again.  Without them it is startFirstCourse.
void startFirstCourseOrUpload(Session& s, Edit& e);

// Tells the page a status line while a request is still being served (a
// refusal that waits for a key on the screen).
using PageAnnouncer = std::function<void(const std::string&)>;

// Serves one request on the document, with `s`'s waits, and repaints the
// whole screen afterwards, as the main loop does after a command.
// `uploadPath` is only read for OpenProject: the path of the uploaded file,
// whose name must be NAME.QXL (1 to 8 letters and digits, starting with a
// letter) or end in .8xv or .Z80 (an export's file, opened untitled through
// the import); the project is replaced only when that file is complete,
// otherwise the editor's own message for it is shown and the
// project stays as it was.  An upload that replaces the project is one undo
// step, as "Ladda projekt" is; downloading the project saves it under its
// name (asked when it has none).  The export downloads check the project as
// the export command does, but write no file and need no key unless
// refused.  SetLanguage only repaints (the caller has switched the catalog).
// Never fails: what did not work is in the reply's status (told to
// `announce` first when the screen then waits for a key) and on the screen.
PageReply servePageRequest(Session& s, Document& doc, PageRequest request, const std::string& uploadPath,
                           const PageAnnouncer& announce = nullptr);

}  // namespace qxl
