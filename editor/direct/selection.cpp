// The selection of the current course's records.
#include "editor/direct/selection.h"

#include <algorithm>

#include "editor/views/marked_records.h"
#include "model/course_list.h"

namespace qxl {

namespace {

int recordCount(const Session& s)
{
    return countElements(s.pBas);
}

bool selectable(const Session& s, int position)
{
    // Position 1 is the base record, and 0 is what a press on empty ground yields; both are
    // refused here.
    return position >= 2 && position <= recordCount(s);
}

}  // namespace

bool isSelected(const Session& s, int position)
{
    return std::find(s.selection.begin(), s.selection.end(), position) != s.selection.end();
}

void selectOnly(Session& s, int position)
{
    s.selection.clear();
    if (selectable(s, position)) s.selection.push_back(position);
}

void toggleSelected(Session& s, int position)
{
    if (!selectable(s, position)) return;
    // The order of choosing is kept: a new position goes last, because stepSelection and
    // drawSelectionLine read back() as the latest choice.
    auto at = std::find(s.selection.begin(), s.selection.end(), position);
    if (at != s.selection.end())
        s.selection.erase(at);
    else
        s.selection.push_back(position);
}

void selectAll(Session& s)
{
    s.selection.clear();
    const int count = recordCount(s);
    for (int position = 2; position <= count; position++) s.selection.push_back(position);
}

void stepSelection(Session& s, bool forward)
{
    const int count = recordCount(s);
    // Without this check the wrap below would select position 2 in a list that has no such record.
    if (count < 2) {
        s.selection.clear();
        return;
    }
    // An empty selection starts at the end that wraps: with 5 records, forward goes from 5 to 2
    // and backward from 2 to 5.
    int at = s.selection.empty() ? (forward ? count : 2) : s.selection.back();
    int next = forward ? (at >= count ? 2 : at + 1) : (at <= 2 ? count : at - 1);
    s.selection.assign(1, next);
}

std::vector<int> sortedSelection(const Session& s)
{
    return markedPositions(&s.selection);
}

}  // namespace qxl
