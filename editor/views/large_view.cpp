// The large view's memory of each course's zoom and position.
#include "editor/views/large_view.h"

#include <cstddef>

namespace qxl {

namespace {

bool known(int course)
{
    return course >= 1 && course <= MAX_COURSES;
}

}  // namespace

LargePlace LargeViewMemory::placeFor(int course, int width, int height) const
{
    if (!known(course) || !kept_[static_cast<std::size_t>(course)]) return fitPlace(width, height);
    return keptInLimits(places_[static_cast<std::size_t>(course)], width, height);
}

void LargeViewMemory::keep(int course, const LargePlace& p)
{
    if (!known(course)) return;
    places_[static_cast<std::size_t>(course)] = p;
    kept_[static_cast<std::size_t>(course)] = true;
}

}  // namespace qxl
