// The undo and redo history: whole-project snapshots taken around each
// command that changed the project, so that undoing any command is the same
// one step (put the old project back) whatever the command did.
//
// The history does not know what a snapshot is; the editor keeps serialized
// project bytes (project_snapshot.h), 1 + 20 bytes per record: 18 courses of
// 255 records are about 92 KB a step, a typical project a few KB
// (docs/performance.md).  Each step also remembers which course to show when it is undone
// and when it is redone, because a step may change courses (a copy goes to
// the next course, a load to course 1) and the user must see what changed.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

namespace qxl {

// At least this many steps are kept; older ones are dropped first.
constexpr std::size_t UNDO_STEPS = 100;

// A project state to go back or forward to, and the course to make current
// with it.
template <typename Snapshot>
struct UndoState {
    Snapshot snapshot;
    int course;
};

// Snapshot must be copyable or movable.  Never fails; an empty history
// simply has nothing to give.
template <typename Snapshot>
class UndoHistory {
public:
    using State = UndoState<Snapshot>;

    // UNDO_STEPS steps are kept, or `limit` (0 keeps none).
    UndoHistory() = default;
    explicit UndoHistory(std::size_t limit) : limit_(limit) {}

    // Records one command: `before` is the project as it stood before the
    // command with the course current then, `courseAfter` the course current
    // once the command ended.  Clears every redo step, and drops the oldest
    // undo step when more than the limit would be kept.
    void record(State before, int courseAfter)
    {
        redo_.clear();
        if (limit_ == 0) return;
        undo_.push_back(Step{std::move(before.snapshot), before.course, courseAfter});
        while (undo_.size() > limit_) undo_.pop_front();
    }

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    std::size_t undoSteps() const { return undo_.size(); }
    std::size_t redoSteps() const { return redo_.size(); }

    // Undoes the last step: `present` is the project as it stands now (its
    // course is not used).  Returns the state to restore and the course to
    // show, the one that was current before the command; the present becomes
    // the next redo step.  Returns nothing, and keeps `present` out of the
    // history, when there is nothing to undo.
    std::optional<State> undo(Snapshot present) { return swap(undo_, redo_, std::move(present)); }

    // Redoes the last undone step the same way; the course shown is the one
    // current after the command.
    std::optional<State> redo(Snapshot present) { return swap(redo_, undo_, std::move(present)); }

    // Forgets every step.
    void clear()
    {
        undo_.clear();
        redo_.clear();
    }

private:
    // `snapshot` is restored with course `show`; going back the other way
    // restores the present with course `other`.
    struct Step {
        Snapshot snapshot;
        int show;
        int other;
    };

    std::optional<State> swap(std::deque<Step>& from, std::deque<Step>& to, Snapshot present)
    {
        if (from.empty()) return std::nullopt;
        Step step = std::move(from.back());
        from.pop_back();
        to.push_back(Step{std::move(present), step.other, step.show});
        // Redo steps only ever come from undone ones, so they never outgrow
        // the limit either.
        while (to.size() > limit_) to.pop_front();
        return State{std::move(step.snapshot), step.show};
    }

    std::size_t limit_ = UNDO_STEPS;
    std::deque<Step> undo_;
    std::deque<Step> redo_;
};

}  // namespace qxl
