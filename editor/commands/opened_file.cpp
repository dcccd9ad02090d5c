// Opening a project file or a file of the export's.
#include "editor/commands/opened_file.h"

#include <cstdio>
#include <utility>

#include "editor/dialogs/load_failure.h"
#include "editor/commands/project_io.h"
#include "editor/text/texts.h"
#include "editor/views/layout.h"
#include "editor/text/translation.h"
#include "model/path_parts.h"
#include "toolkit/prompts.h"

namespace qxl {

// Reads a file into a project and then puts it in place of the open one, as two separate steps, so
// a failed read leaves the session and document untouched. readOpenedFile sorts the bytes into
// project file or calculator file and records the outcome in OpenedFile. The failure messages and
// takeOpenedFile choose their path from that record, and takeOpenedFile expects a result of
// Loaded.
OpenedFile readOpenedFile(const std::string& path, Project* read)
{
    OpenedFile opened;
    std::string bytes;
    opened.result = readFileBytes(path.c_str(), &bytes);
    if (opened.result != LoadResult::Loaded) return opened;
    opened.calculatorFile = importKindOf(bytes) != ImportKind::Unknown || isCalculatorFileName(path);
    if (!opened.calculatorFile) {
        opened.result = parseProject(bytes, read);
        return opened;
    }
    ImportResult result;
    if (!importProject(bytes, &result, &opened.refusal)) {
        opened.refused = true;
        // Callers that test only the result see a failure here; the message itself comes from the
        // refusal, because `refused` is checked before the result.
        opened.result = LoadResult::Damaged;
        return opened;
    }
    opened.notes = result.notes;
    // Counted before the project is moved out of `result` below, after which its contents can't be
    // relied on.
    opened.courses = result.project.courseCount();
    opened.exact = result.exact;
    opened.approximated = result.approximatedRecords();
    *read = std::move(result.project);
    return opened;
}

std::string openFailureText(const OpenedFile& opened, const std::string& path)
{
    if (opened.refused) return importRefusalText(opened.refusal);
    return loadFailureText(opened.result, path);
}

bool reportOpenFailure(const EventHooks& hooks, const OpenedFile& opened, const std::string& path)
{
    if (!opened.refused) return reportLoadFailure(hooks, opened.result, path);
    return getWaitKey(hooks, MESSAGE_X, secondY(), openFailureText(opened, path).c_str());
}

std::string importSummary(const OpenedFile& opened)
{
    char text[200];
    // Both conditions are needed for the "same bytes" text. With 18 courses and 3 approximated
    // records, trn picks the plural form for 3 and the text is filled with 18, then 3.
    if (opened.exact && opened.approximated == 0)
        std::snprintf(text, sizeof text, tr(TXT_IMPORTED_SAME), opened.courses);
    else
        std::snprintf(text, sizeof text, trn(TXT_IMPORTED_APPROXIMATED, static_cast<unsigned long>(opened.approximated)),
                      opened.courses, opened.approximated);
    return text;
}

void takeOpenedFile(Session& s, Edit& edit, const std::string& path, Project&& read, const OpenedFile& opened)
{
    // The file's own state is the saved one, even when course 1 must be
    // started again because the file has none to show.
    std::string saved = serializeProject(read);
    loadProject(s, edit.project(), std::move(read));
    // The positions selected belonged to the project that went.
    s.selection.clear();
    if (opened.calculatorFile) {
        edit.importedAs(lastPart(path), std::move(saved), opened.notes);
        s.valueNote = importSummary(opened);
    } else {
        edit.loadedAs(lastPart(path), std::move(saved));
    }
}

}  // namespace qxl
