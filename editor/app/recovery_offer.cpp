// The recovery question at start and what J and N do.
#include "editor/app/recovery_offer.h"

#include <cstdio>
#include <ctime>
#include <utility>

#include "editor/views/layout.h"
#include "editor/commands/project_io.h"
#include "editor/text/dir_problem_text.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "editor/dialogs/yes_no_keys.h"
#include "model/native_file.h"
#include "model/project_file.h"
#include "toolkit/graphics.h"
#include "toolkit/prompts.h"

namespace qxl {

namespace {

std::string localTime(std::int64_t seconds)
{
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local {};
    char text[64] = "?";
    if (localtime_r(&t, &local) != nullptr) std::strftime(text, sizeof text, TXT_RECOVER_TIME, &local);
    return text;
}

bool askRestore(Session& s, const OrphanRecovery& orphan)
{
    char question[160];
    std::snprintf(question, sizeof question, tr(TXT_RECOVER), localTime(orphan.record.writtenAt).c_str());
    return askYesNo(s.hooks, yesNoKeys(), TITLE_X, titleY(), question);
}

// Says that the file could not be used and where it went.
void reportDamaged(Session& s, RecoveryStore& store, OrphanRecovery* orphan)
{
    std::string kept = store.moveAside(orphan);
    if (kept.empty()) kept = orphan->path;  // not moved: still where it was
    std::fprintf(stderr, "qxledit: damaged recovery file kept as %s\n", kept.c_str());
    char line[4200];
    std::snprintf(line, sizeof line, tr(TXT_RECOVER_KEPT), kept.c_str());
    outtextxy(MESSAGE_X, valueY(), line);
    getWaitKey(s.hooks, MESSAGE_X, secondY(), tr(TXT_RECOVER_DAMAGED));
    nottextxy(MESSAGE_X, valueY(), line);
}

// Makes the orphan's work the project.  False when its project bytes do not
// read as a project (the checksum held, so only a foreign writer does that).
bool restore(Session& s, Edit& edit, const OrphanRecovery& orphan)
{
    Project read;
    if (parseProject(orphan.record.projectBytes, &read) != LoadResult::Loaded) return false;
    // Saves and exports go where the work was done, when that still exists.
    if (!orphan.record.workingDirectory.empty() && !changeDirectory(orphan.record.workingDirectory))
        std::fprintf(stderr, "qxledit: cannot return to %s; working in the current directory\n",
                     orphan.record.workingDirectory.c_str());
    loadProject(s, edit.project(), std::move(read));
    edit.restoredAs(orphan.record.projectName);
    return true;
}

// When aside/ is refused, what N (or a damaged file) would move there stays
// where it is and comes back at every start: the line above the questions
// says where and why, instead of the same offer coming back unexplained.
// Returns the line drawn (to be erased), or an empty one.
std::string noteRefusedAside(RecoveryStore& store)
{
    std::string error;
    DirProblem problem = DirProblem::None;
    if (store.asideUsable(&error, &problem)) return "";
    std::fprintf(stderr, "qxledit: unsaved work cannot be moved aside: %s\n", error.c_str());
    const std::string aside = store.directory() + "/aside";
    char line[4200];
    std::snprintf(line, sizeof line, tr(TXT_ASIDE_REFUSED), aside.c_str(), tr(dirProblemText(problem)));
    outtextxy(MESSAGE_X, promptY(), line);
    return line;
}

}  // namespace

bool offerRecovery(Session& s, Edit& edit, RecoveryStore& store, OrphanRecovery* restoredFrom)
{
    std::vector<OrphanRecovery> orphans = store.claimOrphans();
    if (orphans.empty()) return false;
    // In the colour of every other question; the start goes on in its own.
    int startColor = getcolor();
    setcolor(LIGHTGREEN);
    bool restored = false;
    const std::string asideNote = noteRefusedAside(store);
    for (OrphanRecovery& orphan : orphans) {
        if (restored) {
            store.release(&orphan);
        } else if (orphan.damaged) {
            reportDamaged(s, store, &orphan);
        } else if (!askRestore(s, orphan)) {
            store.moveAside(&orphan);
        } else if (restore(s, edit, orphan)) {
            // Moved aside only once the document has kept the work in this
            // editor's own file, when the start ends.
            restored = true;
            *restoredFrom = std::move(orphan);
        } else {
            orphan.damaged = true;
            reportDamaged(s, store, &orphan);
        }
    }
    if (!asideNote.empty()) nottextxy(MESSAGE_X, promptY(), asideNote.c_str());
    setcolor(startColor);
    return restored;
}

}  // namespace qxl
