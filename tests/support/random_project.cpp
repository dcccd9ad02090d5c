// The generator of random exportable projects.
#include "tests/support/random_project.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "export/course_records.h"
#include "model/course_list.h"
#include "model/records.h"
#include "model/slope.h"

namespace qxl {

namespace {

// Builds courses from one random number stream: a base record, a start plate and a hole, then
// perhaps a start screen and a slope, and last the walls. The walls come last because their number
// depends on the room left and their ends are checked against the slope. Each course() call sets
// the size that the coordinate helpers draw within, and the stream runs on from one course to the
// next, so an added or removed draw changes whatever follows it.
class Generator {
public:
    Generator(std::uint32_t seed, RandomProjectShape shape) : rng_(seed), shape_(shape) {}

    element* course()
    {
        element* base = newElement();
        // The maximal shape is 1020 x 380, stored as an excess of 926 and 318 over the 94 x 62
        // minimum.
        width_ = shape_.maximal ? 926 + 94 : pick(94, 600);
        height_ = shape_.maximal ? 318 + 62 : pick(62, 380);
        baseExtraWidth(*base) = static_cast<std::int16_t>(width_ - 94);
        baseExtraHeight(*base) = static_cast<std::int16_t>(height_ - 62);
        element* last = base;

        // `last` follows the tail of the list, since appendElement is given the record to append
        // after.
        element* plate = last = appendElement(last, ID_STARTPLATE);
        plateDirection(*plate) = static_cast<std::int16_t>(pick(0, 3));
        plateBallX(*plate) = coordX();
        plateBallY(*plate) = coordY();
        plateSide1(*plate) = static_cast<std::int16_t>(pick(0, 255));
        plateSide2(*plate) = static_cast<std::int16_t>(pick(0, 255));
        element* hole = last = appendElement(last, ID_HOLE);
        holeX(*hole) = coordX();
        holeY(*hole) = coordY();

        // In the maximal shape the || skips the draw, so the two shapes use the random stream
        // differently for the same seed.
        if (shape_.maximal || chance(2)) {
            element* screen = last = appendElement(last, ID_STARTSCREEN);
            screenX(*screen) = coordX();
            screenY(*screen) = coordY();
            screenRolling(*screen) = chance(3) ? STANDARD : static_cast<std::int16_t>(pick(0, 999));
            screenBounce(*screen) = chance(3) ? STANDARD : static_cast<std::int16_t>(pick(0, 999));
            screenAngle(*screen) = chance(3) ? STANDARD : static_cast<std::int16_t>(pick(0, 359));
        }
        element* slope = nullptr;
        if (shape_.maximal || chance(2)) {
            slope = last = appendElement(last, ID_SLOPE);
            slopeX(*slope) = static_cast<std::int16_t>(pick(0, width_ - 40));
            slopeY(*slope) = static_cast<std::int16_t>(pick(0, height_ - 40));
            // The slope must end inside the course and be at most 255 long: at width 300 and
            // slopeX 200 the length is 1 to 100. The corner stays 40 units from the far edges, so
            // the upper limit never falls below 40.
            slopeLength(*slope) = static_cast<std::int16_t>(pick(1, std::min(255, width_ - slopeX(*slope))));
            slopeWidth(*slope) = static_cast<std::int16_t>(pick(1, std::min(255, height_ - slopeY(*slope))));
            slopeHeight(*slope) = static_cast<std::int16_t>(pick(0, 255));
        }
        const int room = MAX_COURSE_RECORDS - courseRecordCount(base);
        int walls = shape_.maximal ? room / 3 : pick(0, shape_.maxWalls);
        // Each wall is counted as three records, so a room of 20 allows 6 walls, even when
        // maxWalls asks for more.
        walls = std::min(walls, room / 3);
        for (int w = 0; w < walls; w++) last = wall(base, last, slope);
        return base;
    }

private:
    // uniform_int_distribution requires lo <= hi; a reversed range yields lo.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, std::max(lo, hi))(rng_); }
    bool chance(int oneIn) { return pick(1, oneIn) == 1; }
    std::int16_t coordX() { return static_cast<std::int16_t>(pick(0, width_)); }
    std::int16_t coordY() { return static_cast<std::int16_t>(pick(0, height_)); }

    // A wall in a random direction and of a random length, inside the box
    // (on the slope or the whole course), with both ends on the same side of
    // the slope's edge.
    element* wall(element* base, element* last, const element* slope)
    {
        const CourseSlope onSlope = findSlope(base);
        const bool inSlope = slope != nullptr && chance(3);
        const int x0 = inSlope ? slopeX(*slope) : 0, y0 = inSlope ? slopeY(*slope) : 0;
        const int x1 = inSlope ? x0 + slopeLength(*slope) : width_, y1 = inSlope ? y0 + slopeWidth(*slope) : height_;
        for (;;) {
            int ax = pick(x0, x1), ay = pick(y0, y1), bx = ax, by = ay;
            // One wall in ten is a point, one horizontal, one vertical and one at most 8 units
            // long; the other six may be up to 700 long.
            int kind = pick(0, 9);
            if (kind == 0) {
                // a point
            } else if (kind == 1) {
                bx = pick(x0, x1);
            } else if (kind == 2) {
                by = pick(y0, y1);
            } else {
                // The angle is drawn in tenths of a degree: 900 gives pi / 2, straight along y.
                const double a = pick(0, 3599) * 3.14159265358979 / 1800, len = pick(1, kind == 3 ? 8 : 700);
                bx = ax + static_cast<int>(std::lround(len * std::cos(a)));
                by = ay + static_cast<int>(std::lround(len * std::sin(a)));
                // Clamping each coordinate by itself can bend the direction and shorten the wall,
                // even to a point.
                bx = std::max(x0, std::min(x1, bx));
                by = std::max(y0, std::min(y1, by));
            }
            // A height of -1 marks a point off the slope, so a wall with just one end on it is
            // drawn again.
            if ((slopeHeightAt(ax, ay, onSlope) == -1) != (slopeHeightAt(bx, by, onSlope) == -1)) continue;
            // A point wall lying on an end of the wall just before it is drawn again; earlier
            // walls are not compared.
            if (ax == bx && ay == by && last->id == ID_WALL &&
                ((ax == wallX1(*last) && ay == wallY1(*last)) || (ax == wallX2(*last) && ay == wallY2(*last))))
                continue;
            element* e = appendElement(last, ID_WALL);
            wallX1(*e) = static_cast<std::int16_t>(ax);
            wallY1(*e) = static_cast<std::int16_t>(ay);
            wallX2(*e) = static_cast<std::int16_t>(bx);
            wallY2(*e) = static_cast<std::int16_t>(by);
            wallEndPoint1(*e) = shape_.maximal || chance(3) ? 1 : 0;
            wallEndPoint2(*e) = shape_.maximal || chance(3) ? 1 : 0;
            return e;
        }
    }

    // A seed repeats its projects within one standard library, but the distributions' algorithms
    // are left to the implementation, so another library may build different ones.
    std::mt19937 rng_;
    RandomProjectShape shape_;
    int width_ = 94, height_ = 62;
};

}  // namespace

void buildRandomProject(Project& project, std::uint32_t seed, RandomProjectShape shape)
{
    Generator g(seed, shape);
    for (int n = 1; n <= MAX_COURSES; n++) project.setCourse(n, g.course());
}

}  // namespace qxl
