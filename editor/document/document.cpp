// The document's one entry point and what follows each change: the undo
// step, the saved state, the title and the recovery file.
#include "editor/document/document.h"

#include <cstdio>
#include <ctime>
#include <utility>

#include "editor/document/file_place.h"
#include "editor/document/project_snapshot.h"
#include "editor/document/session.h"
#include "editor/document/window_title.h"
#include "model/course_list.h"
#include "model/project_file.h"
#include "toolkit/backend.h"

namespace qxl {

namespace {

// The selection a restored state shows: the positions that are still
// elements of the course, never its base record.
std::vector<int> selectionStillThere(const std::vector<int>& selection, const element* course)
{
    const int count = countElements(course);
    std::vector<int> kept;
    for (int n : selection)
        if (n >= 2 && n <= count) kept.push_back(n);
    return kept;
}

// The import's notes about records as warnings of the problem list, each at
// its course and the element it became; the note about the variable's name
// is about no record and stays out.
void appendImportProblems(const std::vector<ImportNote>& notes, std::vector<Problem>* problems)
{
    for (const ImportNote& n : notes) {
        switch (n.kind) {
        case ImportNoteKind::OtherName: break;
        case ImportNoteKind::ApproximatedWall: problems->emplace_back(ProblemKind::ImportApproximated, n.course, n.element); break;
        case ImportNoteKind::SlopeWallKept: problems->emplace_back(ProblemKind::ImportSlopeWallKept, n.course, n.element); break;
        case ImportNoteKind::RecordDiffers: problems->emplace_back(ProblemKind::ImportRecordDiffers, n.course, n.element); break;
        }
    }
}

}  // namespace

const std::string& Edit::name() const
{
    return doc_.file_->name;
}

bool Edit::hasUnsavedChanges() const
{
    return doc_.tracking_ && serializeProject(project_) != doc_.file_->savedBytes;
}

void Edit::savedAs(const std::string& name)
{
    outcome_ = Outcome::Saved;
    newName_ = name;
}

void Edit::loadedAs(const std::string& name, std::string fileBytes)
{
    outcome_ = Outcome::Loaded;
    newName_ = name;
    fileBytes_ = std::move(fileBytes);
}

void Edit::importedAs(const std::string& fileName, std::string projectBytes, std::vector<ImportNote> notes)
{
    outcome_ = Outcome::Loaded;
    newName_.clear();
    fileBytes_ = std::move(projectBytes);
    importedFrom_ = fileName;
    importNotes_ = std::move(notes);
}

void Edit::restoredAs(const std::string& name)
{
    outcome_ = Outcome::Restored;
    newName_ = name;
}

const std::vector<Problem>& Document::problems() const
{
    if (!problems_) {
        problems_ = findProblems(project_);
        appendImportProblems(file_->importNotes, &*problems_);
    }
    return *problems_;
}

bool Document::openRecovery(const std::string& directory, std::string* error)
{
    return recovery_.open(directory, error);
}

void Document::begin(const std::function<void(Edit&)>& start)
{
    backendSetTitle(windowTitle("", false).c_str());
    Edit edit(*this, project_);
    problems_.reset();
    start(edit);
    if (edit.endSession_) {
        end();
        return;
    }
    tracking_ = true;
    history_.clear();
    lastMergeKey_ = 0;
    finishedBytes_ = serializeProject(project_);
    // A start that says nothing is a new course 1: nothing to lose yet.
    if (edit.outcome_ == Edit::Outcome::Changed) file_ = std::make_shared<DocumentFile>(DocumentFile{"", finishedBytes_, "", {}});
    settle(edit);
}

void Document::change(Session& s, const std::function<void(Edit&)>& edit, ChangeOptions options)
{
    DocumentSnapshot before{finishedBytes_, s.selection, file_};
    const int courseBefore = s.course;
    Edit e(*this, project_);
    problems_.reset();
    edit(e);
    if (e.endSession_) {
        end();
        return;
    }
    finish(s, e, std::move(before), courseBefore, options);
}

void Document::finish(Session& s, Edit& edit, DocumentSnapshot before, int courseBefore, ChangeOptions options)
{
    problems_.reset();
    finishedBytes_ = serializeProject(project_);
    // A load is a step even of the same bytes: undoing it goes back to the
    // file before it.
    const bool changed = finishedBytes_ != before.bytes || edit.outcome_ == Edit::Outcome::Loaded;
    if (changed) {
        const bool merges = options.mergeKey != 0 && options.mergeKey == lastMergeKey_ && history_.canUndo();
        if (!merges) history_.record(History::State{std::move(before), courseBefore}, s.course);
        lastMergeKey_ = options.mergeKey;
    } else if (options.mergeKey != lastMergeKey_) {
        lastMergeKey_ = 0;
    }
    settle(edit);
}

// The saved state, the title and the recovery file after a change or a
// start, from finishedBytes_.
void Document::settle(const Edit& edit)
{
    switch (edit.outcome_) {
    case Edit::Outcome::Changed: break;
    case Edit::Outcome::Saved:
        file_->name = edit.newName_;
        file_->savedBytes = finishedBytes_;
        // Named now; the import's notes stay for the user to check.
        file_->importedFrom.clear();
        break;
    case Edit::Outcome::Loaded:
        file_ = std::make_shared<DocumentFile>(
            DocumentFile{edit.newName_, edit.fileBytes_, edit.importedFrom_, edit.importNotes_});
        problems_.reset();
        break;
    case Edit::Outcome::Restored:
        // No project's bytes are empty: the restored work counts as unsaved.
        file_ = std::make_shared<DocumentFile>(DocumentFile{edit.newName_, "", "", {}});
        break;
    }
    keepWork();
    showTitle();
}

void Document::undo(Session& s)
{
    lastMergeKey_ = 0;
    if (!history_.canUndo()) return;
    auto state = history_.undo(DocumentSnapshot{finishedBytes_, s.selection, file_});
    if (state) restore(s, *state);
}

void Document::redo(Session& s)
{
    lastMergeKey_ = 0;
    if (!history_.canRedo()) return;
    auto state = history_.redo(DocumentSnapshot{finishedBytes_, s.selection, file_});
    if (state) restore(s, *state);
}

// Puts a state of the history in place with the course and selection it
// shows.  The history only ever holds bytes the project itself gave, so
// they always read back; if they did not, the project would stay as it is.
void Document::restore(Session& s, const History::State& state)
{
    problems_.reset();
    if (!restoreProjectSnapshot(s, project_, state.snapshot.bytes, state.course)) return;
    finishedBytes_ = state.snapshot.bytes;
    if (state.snapshot.file != nullptr) file_ = state.snapshot.file;
    s.selection = selectionStillThere(state.snapshot.selection, s.pBas);
    keepWork();
    showTitle();
}

// The recovery file follows the unsaved work: written when the project
// changed since it was last written, removed when it is back at its saved
// state.
void Document::keepWork()
{
    if (!tracking_) return;
    if (finishedBytes_ == file_->savedBytes)
        discardRecovery();
    else if (finishedBytes_ != recordedBytes_)
        writeRecovery();
}

void Document::writeRecovery()
{
    RecoveryRecord record;
    record.writtenAt = static_cast<std::int64_t>(std::time(nullptr));
    record.projectName = file_->name;
    record.workingDirectory = currentDirectory();
    record.projectBytes = finishedBytes_;
    std::string error;
    if (recovery_.write(record, &error)) {
        recordedBytes_ = finishedBytes_;
        failureReported_ = false;
    } else if (!failureReported_ && recovery_.isOpen()) {
        std::fprintf(stderr, "qxledit: cannot keep the unsaved work in %s: %s\n", recovery_.ownPath().c_str(),
                     error.c_str());
        failureReported_ = true;
    }
}

void Document::discardRecovery()
{
    if (recordedBytes_.empty()) return;
    recovery_.discard();
    recordedBytes_.clear();
}

void Document::showTitle() const
{
    backendSetTitle(windowTitle(file_->name, hasUnsavedChanges(), file_->importedFrom).c_str());
}

void Document::keepWorkOnSignal()
{
    if (hasUnsavedChanges()) {
        writeRecovery();
        project_.clear();
        problems_.reset();
    } else {
        end();
    }
}

void Document::end()
{
    recovery_.close();
    recordedBytes_.clear();
    tracking_ = false;
    project_.clear();
    problems_.reset();
}

}  // namespace qxl
