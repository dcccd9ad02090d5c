// The end-point search over candidates near the ideal points.
#include "export/wall_search.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "export/degree_trig.h"
#include "export/wall_encoding.h"

namespace qxl {

namespace {

// The record's fields: type, angle, X, Y, start, end, then the tail.
enum Field { TYPE, ANGLE, X, Y, START, END, TAIL1, TAIL2 };

// Where the ends can lie.  Each lies at its rounded distance from the
// crossing point, within half a unit.  The end the crossing point was placed
// from lies within half a unit of the rounded line; the other lies where the
// direction from the first rounds to the angle, so off the line by up to the
// sine of half a degree times their distance apart, which is the difference
// of their distances within a unit, plus that half unit.  Each bound has a
// small margin; the widest is far beyond the ends of any course.
constexpr double DISTANCE_MARGIN = 0.55;
constexpr double ANCHOR_ACROSS = 0.51;
constexpr double ACROSS_MARGIN = 0.6;
constexpr double APART_MARGIN = 1.1;
constexpr double HALF_DEGREE_SINE = 0.0090;  // a little over sin(0.5 degrees)
constexpr double WIDEST_ACROSS = 16;

struct Point {
    long x, y;
};

// The rounded line in course coordinates: through the crossing point, at the
// record's angle.
struct IdealLine {
    double ax, ay;  // crossing point, course coordinates
    double ux, uy;  // direction
    double along(double x, double y) const { return (x - ax) * ux + (y - ay) * uy; }
    double across(double x, double y) const { return std::fabs(-(x - ax) * uy + (y - ay) * ux); }
    Point at(double d) const
    {
        return {static_cast<long>(std::lround(ax + d * ux)), static_cast<long>(std::lround(ay + d * uy))};
    }
};

IdealLine idealLine(int angle, long long X, long long Y)
{
    const DegreeTrig& t = degreeTrig(angle);
    return {static_cast<double>(X - WALL_FRAME_SHIFT), static_cast<double>(Y - WALL_FRAME_SHIFT), t.cos, t.sin};
}

// The integer points whose distance from the crossing point is within the
// margin of `d` and that lie at most `across` from the line.  An
// axis-parallel record holds the ends' coordinates along its axis instead
// of distances (a wall whose angle rounds to 0 or 90 keeps its ends' other
// coordinates).
std::vector<Point> candidatesAt(const IdealLine& line, double d, double across, bool axisParallel)
{
    std::vector<Point> out;
    // The box around the stretch of the line from d - margin - across to
    // d + margin, `across` to either side.
    const double lo = d - DISTANCE_MARGIN - across, hi = d + DISTANCE_MARGIN;
    const double mid = (lo + hi) / 2, half = (hi - lo) / 2;
    const double cx = line.ax + mid * line.ux, cy = line.ay + mid * line.uy;
    const double hx = half * std::fabs(line.ux) + across * std::fabs(line.uy);
    const double hy = half * std::fabs(line.uy) + across * std::fabs(line.ux);
    for (long x = static_cast<long>(std::ceil(cx - hx)); x <= static_cast<long>(std::floor(cx + hx)); x++) {
        for (long y = static_cast<long>(std::ceil(cy - hy)); y <= static_cast<long>(std::floor(cy + hy)); y++) {
            const double dist = axisParallel ? line.along(x, y) : std::hypot(x - line.ax, y - line.ay);
            if (std::fabs(dist - d) <= DISTANCE_MARGIN && line.across(x, y) <= across) out.push_back({x, y});
        }
    }
    return out;
}

bool wallMatches(const DataRecord& r, const WallLine& w, CourseSlope slope)
{
    if (!fieldMatches(r, ANGLE, w.angle) || !fieldMatches(r, X, w.X) || !fieldMatches(r, Y, w.Y) ||
        !fieldMatches(r, START, w.start) || !fieldMatches(r, END, w.end))
        return false;
    if (r.type() == 5) return true;
    const int z1 = slopeHeightAt(w.sx, w.sy, slope), z2 = slopeHeightAt(w.fx, w.fy, slope);
    // A wall with one end on the slope is refused by the export, so both
    // ends lie where the record's type says.
    if (r.type() == 2) return z1 == -1 && z2 == -1 && fieldMatches(r, TAIL1, 0);
    return z1 != -1 && z2 != -1 && fieldMatches(r, TAIL1, z1) && fieldMatches(r, TAIL2, z2);
}

// Whether `r` is the end-point record of the point p of a wall at `angle`.
bool endPointMatches(const DataRecord* r, int angle, Point p, CourseSlope slope)
{
    if (r == nullptr) return false;
    const EndPointLine e = encodeEndPoint(angle, p.x, p.y);
    const int z = slopeHeightAt(p.x, p.y, slope);
    if (r->type() != (z == -1 ? 2 : 6)) return false;
    if (!fieldMatches(*r, ANGLE, e.p) || !fieldMatches(*r, X, e.fX) || !fieldMatches(*r, Y, e.fY) ||
        !fieldMatches(*r, START, e.start) || !fieldMatches(*r, END, e.start))
        return false;
    if (z == -1) return fieldMatches(*r, TAIL1, 0);
    return fieldMatches(*r, TAIL1, z) && fieldMatches(*r, TAIL2, z);
}

// The end-point records among the two that follow, given the wall's start
// end s and far end f: end 1's record comes first.
void takeEndPoints(const WallLine& w, const DataRecord* next1, const DataRecord* next2, CourseSlope slope, FoundWall* out)
{
    const Point s{w.sx, w.sy}, f{w.fx, w.fy};
    out->x1 = s.x, out->y1 = s.y, out->x2 = f.x, out->y2 = f.y;
    const bool firstS = endPointMatches(next1, w.angle, s, slope), firstF = endPointMatches(next1, w.angle, f, slope);
    if (firstS && endPointMatches(next2, w.angle, f, slope)) {
        out->endPoint1 = out->endPoint2 = true;
        out->endPointRecords = 2;
    } else if (firstF && endPointMatches(next2, w.angle, s, slope)) {
        out->x1 = f.x, out->y1 = f.y, out->x2 = s.x, out->y2 = s.y;
        out->endPoint1 = out->endPoint2 = true;
        out->endPointRecords = 2;
    } else if (firstS) {
        out->endPoint1 = true;
        out->endPointRecords = 1;
    } else if (firstF) {
        out->endPoint2 = true;
        out->endPointRecords = 1;
    }
}

// A record after the wall that has the shape of one of its end points: a
// zero-length wall at right angles to it.
bool looksLikeEndPoint(const DataRecord* r, int angle)
{
    if (r == nullptr || (r->type() != 2 && r->type() != 6)) return false;
    int p = angle - 90;
    if (p < 0) p += 180;
    return fieldMatches(*r, ANGLE, p) && r->value[START] == r->value[END];
}

int shapedFollowers(const DataRecord* next1, const DataRecord* next2, int angle)
{
    if (!looksLikeEndPoint(next1, angle)) return 0;
    return looksLikeEndPoint(next2, angle) ? 2 : 1;
}

long axisDistance(Point a, Point b)
{
    return std::max(std::labs(a.x - b.x), std::labs(a.y - b.y));
}

// Where an end-point record puts its point, for an approximated wall.
Point endPointIdeal(const DataRecord& r)
{
    IdealLine line = idealLine(static_cast<int>(r.value[ANGLE]), r.value[X], r.value[Y]);
    return line.at(static_cast<double>(r.value[START]));
}

// No candidate: the ideal points, and the end-point-shaped records after it
// as its end points, each on the nearer end.
FoundWall approximate(Point s, Point f, int angle, const DataRecord* next1, const DataRecord* next2)
{
    FoundWall out;
    out.x1 = s.x, out.y1 = s.y, out.x2 = f.x, out.y2 = f.y;
    out.searched = true;
    const int shaped = shapedFollowers(next1, next2, angle);
    if (shaped == 2) {
        out.endPoint1 = out.endPoint2 = true;
        if (axisDistance(endPointIdeal(*next1), f) < axisDistance(endPointIdeal(*next1), s)) {
            std::swap(out.x1, out.x2);
            std::swap(out.y1, out.y2);
        }
    } else if (shaped == 1) {
        if (axisDistance(endPointIdeal(*next1), f) < axisDistance(endPointIdeal(*next1), s)) out.endPoint2 = true;
        else out.endPoint1 = true;
    }
    out.endPointRecords = shaped;
    return out;
}

}  // namespace

FoundWall findWallEnds(const DataRecord& wall, const DataRecord* next1, const DataRecord* next2, CourseSlope slope)
{
    const int angle = static_cast<int>(wall.value[ANGLE]);
    const IdealLine line = idealLine(angle, wall.value[X], wall.value[Y]);
    const double dStart = static_cast<double>(wall.value[START]), dEnd = static_cast<double>(wall.value[END]);
    const Point idealS = line.at(dStart), idealF = line.at(dEnd);
    const int wanted = shapedFollowers(next1, next2, angle);

    // The ideal points first: most walls lie on their rounded line.
    WallLine w = encodeWall(idealS.x, idealS.y, idealF.x, idealF.y);
    if (wallMatches(wall, w, slope)) {
        FoundWall out;
        out.reproduced = true;
        takeEndPoints(w, next1, next2, slope, &out);
        if (out.endPointRecords == wanted) return out;
    }

    // One of the two ends is the one the crossing point was placed from, on
    // the line; the other may lie off it.
    const bool axisParallel = angle == 0 || angle == 90;
    const double across = std::min(WIDEST_ACROSS, ACROSS_MARGIN + (std::fabs(dEnd - dStart) + APART_MARGIN) * HALF_DEGREE_SINE);
    const std::vector<Point> starts = candidatesAt(line, dStart, across, axisParallel),
                             ends = candidatesAt(line, dEnd, across, axisParallel);
    FoundWall best;
    double bestAcross = std::numeric_limits<double>::infinity();
    for (Point s : starts) {
        const bool sOnLine = line.across(s.x, s.y) <= ANCHOR_ACROSS;
        for (Point f : ends) {
            if (!sOnLine && line.across(f.x, f.y) > ANCHOR_ACROSS) continue;
            w = encodeWall(s.x, s.y, f.x, f.y);
            if (!wallMatches(wall, w, slope)) continue;
            FoundWall found;
            found.reproduced = found.searched = true;
            takeEndPoints(w, next1, next2, slope, &found);
            const double offLine = line.across(s.x, s.y) + line.across(f.x, f.y);
            if (!best.reproduced || found.endPointRecords > best.endPointRecords ||
                (found.endPointRecords == best.endPointRecords && offLine < bestAcross)) {
                found.distance = static_cast<int>(std::max(axisDistance(s, idealS), axisDistance(f, idealF)));
                best = found;
                bestAcross = offLine;
            }
        }
    }
    if (best.reproduced) return best;
    return approximate(idealS, idealF, angle, next1, next2);
}

}  // namespace qxl
