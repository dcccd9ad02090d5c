// Hit testing over a course's records by their drawings.
#include "model/element_hit.h"

#include <algorithm>
#include <cstdlib>

#include "model/element_kinds.h"
#include "model/element_shape.h"
#include "model/slope.h"

namespace qxl {

namespace {

// The priority of what is under the pointer (its kind's row); a lower rank
// wins.
int rankOf(int id)
{
    const ElementKind* kind = elementKind(id);
    return kind == nullptr ? RANK_NONE : kind->rank;
}

// Takes the larger of the two axis distances, so a diagonal neighbour counts as 1. From (10, 10),
// the point (11, 9) gives 1 and (12, 10) gives FAR_AWAY.
int pointDistance(long px, long py, long x, long y)
{
    long d = std::max(std::labs(px - x), std::labs(py - y));
    return d > 1 ? FAR_AWAY : static_cast<int>(d);
}

int endAt(CourseSlope slope, const element& wall, long x, long y, int* distance)
{
    long x1, y1, x2, y2;
    drawnWallEnd(wall, slope, 1, &x1, &y1);
    drawnWallEnd(wall, slope, 2, &x2, &y2);
    int d1 = pointDistance(x1, y1, x, y), d2 = pointDistance(x2, y2, x, y);
    *distance = std::min(d1, d2);
    if (*distance >= FAR_AWAY) return 0;
    // When both ends are equally near, end 1 is chosen.
    return d1 <= d2 ? 1 : 2;
}

struct Candidate {
    int rank = RANK_NONE;
    int distance = FAR_AWAY;
    ElementHit hit;
};

// Whether `c` beats `best`: a lower rank, then a smaller distance; later
// records win ties since they come later.
bool beats(const Candidate& c, const Candidate& best)
{
    // Rank decides before distance: a wall at distance 1 beats a hole at distance 0.
    if (c.rank != best.rank) return c.rank < best.rank;
    return c.distance <= best.distance;
}

// A wall is tried by its ends first, which yields the better rank RANK_WALL_END and the end's
// number. If neither end is near, it is measured by its whole shape like the other kinds, with end
// 0.
Candidate candidateOf(CourseSlope slope, const element& e, int position, long x, long y)
{
    Candidate c;
    c.rank = rankOf(e.id);
    if (c.rank == RANK_NONE) return c;
    if (e.id == ID_WALL) {
        int d = FAR_AWAY;
        int end = endAt(slope, e, x, y, &d);
        if (end != 0) return {RANK_WALL_END, d, {position, end}};
    }
    c.distance = shapeDistance(elementShape(e, slope), x, y);
    // The rank was set from the kind alone, so a miss must give it up; otherwise a distant wall
    // would beat a hole right under the pointer.
    if (c.distance >= FAR_AWAY) c.rank = RANK_NONE;
    c.hit = {position, 0};
    return c;
}

}  // namespace

ElementHit hitElement(const element* course, long x, long y)
{
    if (course == nullptr) return {};
    const CourseSlope slope = findSlope(course);
    Candidate best;
    // The walk starts after the base record, so its first record has position 2.
    int position = 2;
    for (const element* e = course->pNext; e != nullptr; e = e->pNext, position++) {
        Candidate c = candidateOf(slope, *e, position, x, y);
        if (c.rank != RANK_NONE && beats(c, best)) best = c;
    }
    // With no hit, `best` was never assigned and this is a default ElementHit, as for a null
    // course.
    return best.hit;
}

}  // namespace qxl
