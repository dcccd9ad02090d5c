// The undo and redo history: whole-project snapshots taken around each
// command that changed the project, so that undoing any command is the same
// one step (put the old project back) whatever the command did.
//
// The history does not know what a snapshot is; the editor keeps serialized
// project bytes (project_snapshot.h), 1 + 20 bytes per record: 18 courses of
// 255 records are about 92 KB a step, a typical project a few KB
// (docs/performance.md).  A foreign file of a million walls is 20 MB a
// step, so the history is bounded by bytes as well: UNDO_BYTES in all,
// oldest steps dropped first, the last step always kept.
// Each step also remembers which course to show when it is undone
// and when it is redone, because a step may change courses (a copy goes to
// the next course, a load to course 1) and the user must see what changed.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>

namespace qxl {

// At most this many steps are kept; older ones are dropped first.
constexpr std::size_t UNDO_STEPS = 100;
// At most this many bytes of snapshots are kept, undo and redo steps
// together, but never fewer than the one last step.  100 steps of the
// largest project the export takes (about 92 KB each) stay far below it.
constexpr std::size_t UNDO_BYTES = std::size_t{128} << 20;

// What a snapshot costs the history.  A Snapshot type of its own gives an
// undoCost overload beside it (found by argument-dependent lookup).
inline std::size_t undoCost(const std::string& s)
{
    return sizeof s + s.size();
}

// A project state to go back or forward to, and the course to make current
// with it.
template <typename Snapshot>
struct UndoState {
    Snapshot snapshot;
    int course;
};

// Snapshot must be copyable or movable and have an undoCost.  Never fails;
// an empty history simply has nothing to give.
template <typename Snapshot>
class UndoHistory {
public:
    using State = UndoState<Snapshot>;

    // UNDO_STEPS steps are kept, or `limit` (0 keeps none), within UNDO_BYTES
    // or `bytes`.
    UndoHistory() = default;
    explicit UndoHistory(std::size_t limit, std::size_t bytes = UNDO_BYTES) : limit_(limit), bytes_(bytes) {}

    // Records one command: `before` is the project as it stood before the
    // command with the course current then, `courseAfter` the course current
    // once the command ended.  Clears every redo step, and drops the oldest
    // undo steps while more than the step or byte limit would be kept (the
    // new step stays, however large).
    void record(State before, int courseAfter)
    {
        clearSteps(redo_);
        if (limit_ == 0) return;
        push(undo_, Step{std::move(before.snapshot), before.course, courseAfter});
        trim(undo_);
    }

    // The bytes the kept snapshots cost (undoCost), undo and redo together.
    std::size_t bytes() const { return cost_; }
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
        clearSteps(undo_);
        clearSteps(redo_);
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
        Step step = pop(from);
        push(to, Step{std::move(present), step.other, step.show});
        // Redo steps only ever come from undone ones, so they never outgrow
        // the step limit either; the present may be larger than the step it
        // replaces, so the bytes are kept within theirs here too.
        trim(to);
        return State{std::move(step.snapshot), step.show};
    }

    void push(std::deque<Step>& steps, Step step)
    {
        cost_ += undoCost(step.snapshot);
        steps.push_back(std::move(step));
    }
    Step pop(std::deque<Step>& steps)
    {
        Step step = std::move(steps.back());
        steps.pop_back();
        cost_ -= undoCost(step.snapshot);
        return step;
    }
    // Drops the oldest steps of `steps` beyond the limits, never its last.
    void trim(std::deque<Step>& steps)
    {
        while (steps.size() > limit_ || (steps.size() > 1 && cost_ > bytes_)) {
            cost_ -= undoCost(steps.front().snapshot);
            steps.pop_front();
        }
    }
    void clearSteps(std::deque<Step>& steps)
    {
        for (const Step& step : steps) cost_ -= undoCost(step.snapshot);
        steps.clear();
    }

    std::size_t limit_ = UNDO_STEPS;
    std::size_t bytes_ = UNDO_BYTES;
    std::size_t cost_ = 0;
    std::deque<Step> undo_;
    std::deque<Step> redo_;
};

}  // namespace qxl
