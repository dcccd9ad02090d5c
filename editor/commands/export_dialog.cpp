// The export dialog: the checks' refusals, the prompts and messages around
// the source builder, and the one write of the finished text.
#include "editor/commands/export_dialog.h"

#include <cstdio>
#include <string>
#include <utility>

#include "editor/views/layout.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "editor/dialogs/yes_no_keys.h"
#include "export/export_check.h"
#include "export/export_source.h"
#include "model/file_replace.h"
#include "toolkit/graphics.h"
#include "toolkit/prompts.h"
#include "toolkit/termination_signals.h"

namespace qxl {

namespace {

// The line under a refusal that points to the whole list of problems.
int seeProblemsY()
{
    return valueY() + (valueY() - secondY());
}

// A refusal: the reason, a key (asked with `keyLine`), and the reason erased
// again.  The list of every problem is one key away (F3), as the line under
// it says.
void showRefusal(const EventHooks& hooks, const char* reason, const char* keyLine = tr(TXT_PRESS_KEY))
{
    outtextxy(MESSAGE_X, secondY(), reason);
    outtextxy(MESSAGE_X, seeProblemsY(), tr(TXT_EXPORT_SEE_PROBLEMS));
    getWaitKey(hooks, MESSAGE_X, valueY(), keyLine);
    nottextxy(MESSAGE_X, seeProblemsY(), tr(TXT_EXPORT_SEE_PROBLEMS));
    nottextxy(MESSAGE_X, secondY(), reason);
}

// A refusal as the screen shows it: the reason, and the line under it that
// asks for a key.
struct RefusalText {
    std::string reason;
    std::string keyLine;
};

RefusalText refusalText(const ExportCheck& check)
{
    char message[128];
    switch (check.refusal) {
    case ExportRefusal::MissingCourses:
        return {tr(TXT_EXPORT_MISSING_COURSES), tr(TXT_PRESS_KEY)};
    case ExportRefusal::InvalidWall: {
        // The line under the reason names the wall by its entry in the
        // element list, where "Ändra element" reaches it.
        char entry[128];
        std::snprintf(message, sizeof message, tr(TXT_EXPORT_BAD_WALL), check.course);
        std::snprintf(entry, sizeof entry, tr(TXT_EXPORT_BAD_WALL_ENTRY), check.record);
        return {message, entry};
    }
    case ExportRefusal::TooManyRecords:
        std::snprintf(message, sizeof message, tr(TXT_EXPORT_TOO_MANY), check.course);
        return {message, tr(TXT_PRESS_KEY)};
    case ExportRefusal::None:
        break;
    }
    return {};
}

void refuse(const EventHooks& hooks, const ExportCheck& check)
{
    if (check.refusal == ExportRefusal::None) return;
    RefusalText text = refusalText(check);
    showRefusal(hooks, text.reason.c_str(), text.keyLine.c_str());
}

// The refusal's words for a status line: without the request for a key.
std::string withoutKeyRequest(const std::string& text)
{
    std::string press = tr(TXT_PRESS_KEY);
    std::size_t at = text.rfind(press);
    std::string kept = at == std::string::npos ? text : text.substr(0, at);
    while (!kept.empty() && (kept.back() == ' ' || kept.back() == ',')) kept.pop_back();
    return kept;
}

// Shows the fixed name and, when the file exists, asks whether to replace it.
// A read-only file is named as such instead: asking to overwrite what can
// only fail would mislead.
bool confirmTarget(const EventHooks& hooks)
{
    outtextxy(TITLE_X, titleY(), tr(TXT_EXPORT_SAVE_AS));
    outtextxy(PROMPT_X, promptY(), EXPORT_FILE);
    bool yes = true;
    bool isESC = false;
    if (fileIsReadOnly(EXPORT_FILE)) {
        char message[128];
        std::snprintf(message, sizeof message, tr(TXT_EXPORT_READ_ONLY), EXPORT_FILE);
        getWaitKey(hooks, MESSAGE_X, secondY(), message);
        yes = false;
    } else if (fileExists(EXPORT_FILE)) {
        yes = askYesNo(hooks, yesNoKeys(), MESSAGE_X, secondY(), tr(TXT_OVERWRITE), &isESC);
    }
    nottextxy(TITLE_X, titleY(), tr(TXT_EXPORT_SAVE_AS));
    // The name stays until the main loop repaints.
    return yes && !isESC;
}

std::string missingText(const ExportFailure& why)
{
    const char* name = why.missing == MissingElement::StartPlate ? tr(TXT_NAME_STARTPLATE) : tr(TXT_NAME_HOLE);
    char message[128];
    std::snprintf(message, sizeof message, tr(TXT_EXPORT_MISSING), name, why.course);
    return message;
}

void reportMissing(const EventHooks& hooks, const ExportFailure& why)
{
    std::string message = missingText(why);
    outtextxy(MESSAGE_X, valueY(), tr(TXT_EXPORT_SEE_PROBLEMS));
    getWaitKey(hooks, MESSAGE_X, secondY(), message.c_str());
    nottextxy(MESSAGE_X, valueY(), tr(TXT_EXPORT_SEE_PROBLEMS));
}

}  // namespace

bool exportCommand(const EventHooks& hooks, const Project& project)
{
    ExportCheck check = checkExport(project);
    if (check.refusal != ExportRefusal::None) {
        refuse(hooks, check);
        return false;
    }
    if (!confirmTarget(hooks)) return false;

    // The text is complete before the file is touched, so that a course
    // without start plate or hole, or a failed write, leaves the old file.
    std::string text;
    ExportFailure why{};
    if (!Export(project, &text, &why)) {
        reportMissing(hooks, why);
        return false;
    }
    // A FIFO under the name waits for its reader until a termination signal.
    ReplaceOptions options;
    options.cancelled = terminationRequested;
    if (!replaceFile(EXPORT_FILE, text, options, nullptr)) {
        getWaitKey(hooks, MESSAGE_X, secondY(), tr(TXT_CANNOT_CREATE));
        return false;
    }
    getWaitKey(hooks, MESSAGE_X, secondY(), tr(TXT_EXPORTED));
    return true;
}

bool exportForDownload(const EventHooks& hooks, const Project& project, std::string* text,
                       const std::function<void(const std::string&)>& announce)
{
    ExportCheck check = checkExport(project);
    if (check.refusal != ExportRefusal::None) {
        RefusalText refusal = refusalText(check);
        std::string more = withoutKeyRequest(refusal.keyLine);
        announce(more.empty() ? refusal.reason : refusal.reason + ". " + more);
        refuse(hooks, check);
        return false;
    }
    std::string built;
    ExportFailure why{};
    if (!Export(project, &built, &why)) {
        announce(withoutKeyRequest(missingText(why)));
        reportMissing(hooks, why);
        return false;
    }
    *text = std::move(built);
    return true;
}

}  // namespace qxl
