// The scroll arithmetic of the element list.
#include "editor/views/list_window.h"

#include <algorithm>

namespace qxl {

namespace {

// One past the last entry that fits when the window starts at `first`,
// leaving a line for each marker the window needs.
int endFrom(const std::vector<int>& lines, int first, int rows)
{
    const int n = static_cast<int>(lines.size());
    int room = rows - (first > 0 ? 1 : 0);
    int end = first, used = 0;
    while (end < n && used + lines[end] <= room) used += lines[end++];
    if (end < n) {
        // Entries stay below: the last line goes to their marker.
        room--;
        while (end > first && used > room) used -= lines[--end];
    }
    // Never an empty window on a non-empty list, whatever the panel.
    return std::max(end, std::min(first + 1, n));
}

}  // namespace

ListWindow scrollListWindow(const std::vector<int>& entryLines, int highlighted, int rows, int previousFirst)
{
    const int n = static_cast<int>(entryLines.size());
    rows = std::max(rows, MIN_LIST_ROWS);
    int total = 0;
    for (int l : entryLines) total += l;
    ListWindow w;
    if (total <= rows) {
        w.end = n;
        return w;
    }
    int first = std::clamp(previousFirst, 0, n - 1);
    const bool shown = highlighted >= 0 && highlighted < n;
    if (shown && highlighted < first) first = highlighted;
    while (shown && first < highlighted && endFrom(entryLines, first, rows) <= highlighted) first++;
    // At the end of the list the window is filled from below.
    while (first > 0 && endFrom(entryLines, first - 1, rows) == n) first--;
    w.first = first;
    w.end = endFrom(entryLines, first, rows);
    w.hiddenAbove = first;
    w.hiddenBelow = n - w.end;
    return w;
}

}  // namespace qxl
