// The marked positions in order.
#include "editor/views/marked_records.h"

#include <algorithm>

namespace qxl {

std::vector<int> markedPositions(const std::vector<int>* selection)
{
    if (selection == nullptr) return {};
    std::vector<int> sorted = *selection;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

}  // namespace qxl
