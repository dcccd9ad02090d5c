// The link commands over CalculatorLink (export/calculator_link.h): the
// library call runs on this thread, and the watch it is given draws the
// progress and looks for Esc without waiting (backendPollEvent).
#include "editor/commands/link_commands.h"

#include <chrono>
#include <memory>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "editor/commands/export_dialog.h"
#include "editor/dialogs/cable_dialog.h"
#include "editor/dialogs/load_failure.h"
#include "editor/dialogs/yes_no_keys.h"
#include "editor/document/document.h"
#include "editor/document/link_settings.h"
#include "editor/commands/opened_file.h"
#include "editor/document/session.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "editor/views/layout.h"
#include "editor/views/transfer_progress.h"
#include "export/appvar_export.h"
#include "export/appvar_file.h"
#include "export/appvar_reading.h"
#include "export/calculator_link.h"
#include "export/project_import.h"
#include "toolkit/backend.h"
#include "toolkit/graphics.h"
#include "toolkit/prompts.h"
#include "toolkit/termination_signals.h"

namespace qxl {

namespace {

static_assert(sizeof TXT_LINK_FAILURES / sizeof TXT_LINK_FAILURES[0] == LINK_FAILURE_COUNT,
              "one sentence per link failure");

// How long each read waits for the calculator, in tenths of a second (the
// libraries' default); an Esc is seen within one such wait.
constexpr unsigned LINK_TIMEOUT_TENTHS = 15;
// The bar is shown again at least this often while it moves.
constexpr auto SHOW_PERIOD = std::chrono::milliseconds(100);
// The library's words are wrapped at this many characters under the sentence.
constexpr std::size_t WRAP_COLUMNS = 60;
constexpr int LINE_SPACING = 10;

// Splits `text` into lines of at most WRAP_COLUMNS characters at blanks.
std::vector<std::string> wrapped(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(at, end - at);
        if (!line.empty() && line.size() + 1 + word.size() > WRAP_COLUMNS) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        at = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// One sentence for a failure, the library's words under it, then a key.
void showFailure(const EventHooks& hooks, const LinkError& error)
{
    outtextxy(MESSAGE_X, secondY(), tr(TXT_LINK_FAILURES[static_cast<int>(error.failure)]));
    int y = valueY();
    for (const std::string& line : wrapped(error.libraryText)) {
        outtextxy(MESSAGE_X, y, line.c_str());
        y += LINE_SPACING;
    }
    getWaitKey(hooks, MESSAGE_X, y + LINE_SPACING, tr(TXT_PRESS_KEY));
}

// Esc while the library works: every event waiting is taken, and an Esc
// (or a termination signal, which the next wait acts on) ends the transfer.
bool escapePressed()
{
    bool escape = terminationRequested();
    InputEvent ev;
    while (backendPollEvent(&ev))
        if (ev.kind == InputKind::Key && ev.code == KEY_ESC) escape = true;
    return escape;
}

LinkWatch escapeWatch()
{
    LinkWatch w;
    w.cancelled = escapePressed;
    return w;
}

// A watch that draws `progress` and shows it often enough.
LinkWatch progressWatch(TransferProgress* progress)
{
    LinkWatch w = escapeWatch();
    auto shown = std::make_shared<std::chrono::steady_clock::time_point>();
    w.progress = [progress, shown](std::size_t done, std::size_t total) {
        const auto now = std::chrono::steady_clock::now();
        if (progress->draw(done, total) || now - *shown >= SHOW_PERIOD) {
            *shown = now;
            backendPresent();
        }
    };
    return w;
}

LinkTarget targetOf(const LinkSettings& settings)
{
    LinkTarget t;
    t.cable = settings.cable;
    t.calc = settings.calc;
    t.port = settings.port;
    return t;
}

// The cable to use: the kept settings, else the one USB cable plugged in,
// else the user's choice (kept for next time).  False on Esc.
bool chooseCable(const EventHooks& hooks, LinkSettings* settings)
{
    const std::string dir = linkSettingsDir();
    if (loadLinkSettings(dir, settings)) return true;
    std::vector<CableKind> plugged = pluggedUsbCables();
    if (plugged.size() == 1) {
        settings->cable = plugged[0];
        settings->calc = plugged[0] == CableKind::DirectLink ? CalcKind::TI84Plus : CalcKind::TI83Plus;
        return true;
    }
    if (!cableDialog(hooks, settings)) return false;
    std::string why;
    saveLinkSettings(dir, *settings, &why);
    return true;
}

// Opens the cable and says "asking the calculator" while it answers.
bool openLink(const EventHooks& hooks, CalculatorLink* link, const LinkSettings& settings)
{
    LinkError error;
    if (link->open(targetOf(settings), LINK_TIMEOUT_TENTHS, &error)) return true;
    showFailure(hooks, error);
    return false;
}

// QXLEVEL as the export builds it, or false after the refusal was shown.
bool buildQxlevel(const EventHooks& hooks, const Project& project, CalcVariable* variable)
{
    std::string source, file;
    if (!exportForDownload(hooks, project, &source, [](const std::string&) {})) return false;
    AppVarRefusal why;
    if (!appVarFromExport(source, false, &file, &why)) {
        getWaitKey(hooks, MESSAGE_X, secondY(), tr(TXT_APPVAR_REFUSED));
        return false;
    }
    AppVarContents contents;
    ImportRefusal refusal;
    if (!readAppVarFile(file, &contents, &refusal)) return false;
    variable->name = contents.name;
    variable->data = std::move(contents.data);
    return true;
}

}  // namespace

void sendToCalculator(Session& s, const Document& doc)
{
    CalcVariable variable;
    LinkSettings settings;
    if (!buildQxlevel(s.hooks, doc.project(), &variable) || !chooseCable(s.hooks, &settings)) return;

    outtextxy(PROMPT_X, promptY(), tr(TXT_LINK_ASKING));
    backendPresent();
    CalculatorLink link;
    LinkError error;
    std::uint32_t freeBytes = 0;
    bool present = false;
    std::size_t oldSize = 0;
    if (!openLink(s.hooks, &link, settings)) return;
    if (!link.freeRam(&freeBytes, escapeWatch(), &error) ||
        !link.findVariable(variable.name, variable.type, &present, &oldSize, escapeWatch(), &error)) {
        link.close();
        showFailure(s.hooks, error);
        return;
    }
    nottextxy(PROMPT_X, promptY(), tr(TXT_LINK_ASKING));
    if (variable.data.size() > freeBytes) {
        link.close();
        char message[128];
        std::snprintf(message, sizeof message, tr(TXT_LINK_NO_ROOM), static_cast<int>(freeBytes),
                      static_cast<int>(variable.data.size()));
        outtextxy(MESSAGE_X, secondY(), message);
        getWaitKey(s.hooks, MESSAGE_X, valueY(), tr(TXT_PRESS_KEY));
        return;
    }
    // The calculator does not wait while the question is open: it only
    // answers packets, so the link stays open across it.
    if (present && !askYesNo(s.hooks, yesNoKeys(), MESSAGE_X, secondY(), tr(TXT_LINK_REPLACE))) return;

    TransferProgress progress(TXT_LINK_SENDING);
    const bool sent = link.send(variable, progressWatch(&progress), &error);
    link.close();
    progress.erase();
    if (!sent) {
        showFailure(s.hooks, error);
        return;
    }
    char note[128];
    std::snprintf(note, sizeof note, tr(TXT_LINK_SENT), static_cast<int>(variable.data.size()));
    s.valueNote = note;
}

void receiveFromCalculator(Session& s, Edit& edit)
{
    if (!askYesNo(s.hooks, yesNoKeys(), TITLE_X, titleY(),
                  edit.hasUnsavedChanges() ? tr(TXT_RECEIVE_UNSAVED) : tr(TXT_RECEIVE_CONFIRM)))
        return;
    LinkSettings settings;
    if (!chooseCable(s.hooks, &settings)) return;

    outtextxy(PROMPT_X, promptY(), tr(TXT_LINK_ASKING));
    backendPresent();
    CalculatorLink link;
    LinkError error;
    bool present = false;
    std::size_t size = 0;
    if (!openLink(s.hooks, &link, settings)) return;
    if (!link.findVariable(APPVAR_NAME, VARIABLE_TYPE_APPVAR, &present, &size, escapeWatch(), &error)) {
        link.close();
        showFailure(s.hooks, error);
        return;
    }
    nottextxy(PROMPT_X, promptY(), tr(TXT_LINK_ASKING));
    if (!present) {
        link.close();
        showFailure(s.hooks, LinkError{LinkFailure::Missing, 0, ""});
        return;
    }
    TransferProgress progress(TXT_LINK_RECEIVING);
    CalcVariable variable;
    const bool received =
        link.receive(APPVAR_NAME, VARIABLE_TYPE_APPVAR, size, &variable, progressWatch(&progress), &error);
    link.close();
    progress.erase();
    if (!received) {
        showFailure(s.hooks, error);
        return;
    }
    ImportResult result;
    OpenedFile opened;
    if (!importAppVarData(variable.data, variable.name, &result, &opened.refusal)) {
        getWaitKey(s.hooks, MESSAGE_X, secondY(), importRefusalText(opened.refusal).c_str());
        return;
    }
    opened.result = LoadResult::Loaded;
    opened.calculatorFile = true;
    opened.notes = result.notes;
    opened.courses = result.project.courseCount();
    opened.exact = result.exact;
    opened.approximated = result.approximatedRecords();
    takeOpenedFile(s, edit, variable.name, std::move(result.project), opened);
}

void cableSettingsCommand(Session& s, const Document&)
{
    LinkSettings settings;
    const std::string dir = linkSettingsDir();
    loadLinkSettings(dir, &settings);
    if (!cableDialog(s.hooks, &settings)) return;
    std::string why;
    s.valueNote = saveLinkSettings(dir, settings, &why) ? tr(TXT_CABLE_SAVED) : tr(TXT_CABLE_NOT_SAVED);
}

}  // namespace qxl
