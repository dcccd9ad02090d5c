// The open document: the project and everything its life in the editor
// needs besides — its name, the undo history, the state of the last save or
// load, and the recovery file that keeps unsaved work on the disk.
//
// Every change to the project goes through Document::change: the change gets
// the project through an Edit and, once it returns, the document serializes
// the project once and from those bytes
//   - records one undo step when they differ from the bytes before,
//   - judges "saved" by comparing them with the bytes of the last save or
//     load (so any way back to the saved state counts as saved),
//   - sets the window title, and
//   - writes the recovery file, or removes it when the work is saved.
// The bytes before a change are those the last change left: nothing else
// can reach the project mutably, so they are never taken twice.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/document/recovery_store.h"
#include "editor/document/undo_history.h"
#include "export/project_import.h"
#include "export/project_problems.h"
#include "model/project.h"

namespace qxl {

struct Session;
class Document;

// The file a project belongs to: its name (of the last save or load, or of
// restored work; empty when it never had one) and the bytes of its last save
// or load (empty: no saved state).  A load starts a new one; a save changes
// the one in use, so that every undo step of the same file sees the save.
// An untitled project read from an .8xv or .Z80 has that file's name in
// `importedFrom` (until it is saved) and what the import could only
// approximate in `importNotes`.
struct DocumentFile {
    std::string name;
    std::string savedBytes;
    std::string importedFrom;
    std::vector<ImportNote> importNotes;
};

// One state of the undo history: the project's file bytes (compact, exact
// for every record value, and comparable with ==), the selection to show
// with them and the file they belong to, so that undoing a load points the
// title and the next save at the file before it again.
struct DocumentSnapshot {
    std::string bytes;
    std::vector<int> selection;
    std::shared_ptr<DocumentFile> file;
    bool operator==(const DocumentSnapshot& o) const
    {
        return bytes == o.bytes && selection == o.selection && file == o.file;
    }
};

// What a snapshot costs the undo history: its bytes and its selection (the
// file is shared with the document and the other steps of that file).
inline std::size_t undoCost(const DocumentSnapshot& s)
{
    return sizeof s + s.bytes.size() + s.selection.size() * sizeof(int);
}

// How a change is recorded.  Consecutive changes with the same non-zero
// mergeKey become one undo step, until anything else happens (another
// change, an undo or redo, breakMerge): a run of arrow moves is one step.
struct ChangeOptions {
    int mergeKey = 0;
};

// What a change works with: the project, and what it may say about the
// document besides changing the project.  Only Document::change and
// Document::begin make one; it lives as long as the change runs.
class Edit {
public:
    Edit(const Edit&) = delete;
    Edit& operator=(const Edit&) = delete;

    Project& project() { return project_; }
    const Document& document() const { return doc_; }
    // NAME.QXL of the last save or load (the name of restored work), or
    // empty when the project never had one.
    const std::string& name() const;
    // Whether the project as it stands now differs from the saved state.
    bool hasUnsavedChanges() const;

    // The project as it stands when the change ends was just written to
    // `name`: it is the saved state from then on.
    void savedAs(const std::string& name);
    // The project was just read from `name`, whose file holds `fileBytes`
    // (which differ from the project when its course 1 had to be started
    // again): those bytes are the saved state.
    void loadedAs(const std::string& name, std::string fileBytes);
    // The project was just read from `fileName`, an .8xv or .Z80 the export
    // wrote: it is untitled (the next save asks for a name) and its saved
    // state is `projectBytes`, the project as read; `notes` are what the
    // import could only approximate, which the problem list shows after the
    // project's own problems while this file's steps are the document's.
    void importedAs(const std::string& fileName, std::string projectBytes, std::vector<ImportNote> notes);
    // The project was restored from a recovery file under `name`: it is
    // unsaved until the next save.
    void restoredAs(const std::string& name);
    // Whether this change has said it saved, loaded or restored the project.
    bool toldWhatHappened() const { return outcome_ != Outcome::Changed; }
    // The user quit: the project is released and the recovery file goes, and
    // nothing of this change is recorded or written.
    void endSession() { endSession_ = true; }

private:
    friend class Document;
    enum class Outcome { Changed, Saved, Loaded, Restored };
    Edit(Document& doc, Project& project) : doc_(doc), project_(project) {}

    Document& doc_;
    Project& project_;
    Outcome outcome_ = Outcome::Changed;
    std::string newName_;
    std::string fileBytes_;
    std::string importedFrom_;
    std::vector<ImportNote> importNotes_;
    bool endSession_ = false;
};

class Document {
public:
    using History = UndoHistory<DocumentSnapshot>;

    Document() = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const Project& project() const { return project_; }
    const std::string& name() const { return file_->name; }
    // Whether the project differs from the state of the last save or load.
    // Nothing is unsaved before begin() gave the document its first project.
    bool hasUnsavedChanges() const { return tracking_ && finishedBytes_ != file_->savedBytes; }
    const History& history() const { return history_; }
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    // The .8xv or .Z80 the untitled project was read from (the title names
    // it), or empty.
    const std::string& importedFrom() const { return file_->importedFrom; }
    // What the import of the project could only approximate, in file order.
    const std::vector<ImportNote>& importNotes() const { return file_->importNotes; }
    // The project's problems (findProblems) and then the import's notes as
    // warnings, found at the first question
    // after a change, undo, redo or start and kept until the next: the menu
    // bar counts them at every redraw.
    const std::vector<Problem>& problems() const;

    // Opens the recovery store in `directory` (the state directory,
    // privateDirectoryPath(PrivatePlace::State)).  On false the reason is in *error and the document works
    // on without recovery files.
    bool openRecovery(const std::string& directory, std::string* error);
    RecoveryStore& recovery() { return recovery_; }

    // The start of the document's life: runs `start` (the recovery offer,
    // the file from the command line, or a new course 1) and makes what it
    // leaves the state the history begins with: no undo step, and unsaved
    // only when `start` says so (restoredAs).  The window title is the
    // untitled one while `start` runs.
    void begin(const std::function<void(Edit&)>& start);

    // The one way to change the project: runs `edit`, then records, judges,
    // titles and keeps the work as the file's top says.  `s` is the cursor
    // the change moves; its course and selection before and after are
    // remembered with the undo step.
    void change(Session& s, const std::function<void(Edit&)>& edit, ChangeOptions options = {});

    // Puts the project back as it was before the last recorded change (or
    // after the last undone one) and shows the course and selection of that
    // state; the name and saved state are those of its file (before a load,
    // the file before it).  Nothing happens when there is nothing to undo or redo.
    void undo(Session& s);
    void redo(Session& s);
    // Ends a run of merged changes: the next change is a step of its own.
    void breakMerge() { lastMergeKey_ = 0; }

    // What a termination signal does: the recovery file keeps the project as
    // it stood after the last finished change (written again: an earlier
    // write may have failed, and this is the last chance); without unsaved
    // work the store is closed cleanly.  Then the project is released.
    void keepWorkOnSignal();
    // A clean end (quit, window close): the recovery file and this editor's
    // lock go, nothing is written, and the project is released.
    void end();

private:
    friend class Edit;
    void finish(Session& s, Edit& edit, DocumentSnapshot before, int courseBefore, ChangeOptions options);
    void settle(const Edit& edit);
    void restore(Session& s, const History::State& state);
    void keepWork();
    void writeRecovery();
    void discardRecovery();
    void showTitle() const;

    Project project_;
    std::shared_ptr<DocumentFile> file_ = std::make_shared<DocumentFile>();  // never null
    std::string finishedBytes_;  // the project after the last finished change
    std::string recordedBytes_;  // what the recovery file holds; empty: no file
    bool tracking_ = false;      // begin() has given the document a project
    bool failureReported_ = false;
    int lastMergeKey_ = 0;
    History history_;
    RecoveryStore recovery_;
    mutable std::optional<std::vector<Problem>> problems_;  // of the project as it stands; empty: not found yet
};

}  // namespace qxl
