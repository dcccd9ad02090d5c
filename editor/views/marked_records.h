// Which records of a drawn list are marked: the selection's positions in
// order, and a walk that tells them while the list is drawn, so that the
// course view and the element list mark the selected records in one pass.
#pragma once

#include <cstddef>
#include <vector>

namespace qxl {

// The positions of `selection` (a CourseView's) in ascending order; empty
// for null.
std::vector<int> markedPositions(const std::vector<int>* selection);

// Tells, for positions asked in ascending order, whether each is one of
// `sorted` (ascending): a walk over a list and its selection together, so
// that marking the selected records of a course stays linear.  `sorted`
// must outlive the walk.
class SelectionWalk {
public:
    explicit SelectionWalk(const std::vector<int>& sorted) : sorted_(sorted) {}
    bool has(int position)
    {
        while (next_ < sorted_.size() && sorted_[next_] < position) next_++;
        return next_ < sorted_.size() && sorted_[next_] == position;
    }

private:
    const std::vector<int>& sorted_;
    std::size_t next_ = 0;
};

}  // namespace qxl
