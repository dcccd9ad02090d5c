// The calculator's line encoding of walls and wall end points.
#include "export/wall_encoding.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "export/degree_trig.h"
#include "model/circle_constant.h"
#include "model/rounding.h"

namespace qxl {

namespace {

// R(|(dx, dy)|).  The sum of squares is formed in 64 bits: the coordinates are
// 16-bit and a crossing point lies at most about 2^31 away (R saturates at the
// int range), so each square stays below 2^62 + 2^49 and the sum below 2^63,
// where 32 bits would overflow for far-off positions from a file.
long long distance(long long dx, long long dy)
{
    long long sum = dx * dx + dy * dy;
    return roundSingle(std::sqrt(static_cast<double>(sum)));
}

// min and max are the toolkit's; for the non-negative coordinates of a
// course they are the ordinary ones.
WallLine horizontalAt(long y, long x1, long x2, long sx, long sy, long fx, long fy)
{
    WallLine w{};
    w.angle = 0;
    w.X = 0;
    w.Y = y + WALL_FRAME_SHIFT;
    w.start = minNonNegative(static_cast<int>(x1), static_cast<int>(x2)) + WALL_FRAME_SHIFT;
    w.end = std::max(static_cast<int>(x1), static_cast<int>(x2)) + WALL_FRAME_SHIFT;
    w.sx = sx;
    w.sy = sy;
    w.fx = fx;
    w.fy = fy;
    return w;
}

WallLine verticalAt(long x, long y1, long y2, long sx, long sy, long fx, long fy)
{
    WallLine w{};
    w.angle = 90;
    w.X = x + WALL_FRAME_SHIFT;
    w.Y = 0;
    w.start = minNonNegative(static_cast<int>(y1), static_cast<int>(y2)) + WALL_FRAME_SHIFT;
    w.end = std::max(static_cast<int>(y1), static_cast<int>(y2)) + WALL_FRAME_SHIFT;
    w.sx = sx;
    w.sy = sy;
    w.fx = fx;
    w.fy = fy;
    return w;
}

// A vertical wall starts at its lower end.
WallLine vertical(long x, long x1, long y1, long x2, long y2)
{
    if (y1 < y2) return verticalAt(x, y1, y2, x1, y1, x2, y2);
    return verticalAt(x, y1, y2, x2, y2, x1, y1);
}

// A wall that is neither horizontal nor vertical: (X1, Y1) is the end with
// the smaller x.
WallLine slanted(long x1, long y1, long x2, long y2)
{
    long X1 = x1, Y1 = y1, X2 = x2, Y2 = y2;
    if (x2 < x1) {
        std::swap(X1, X2);
        std::swap(Y1, Y2);
    }

    const Extended toDegrees = static_cast<Extended>(180) / static_cast<Extended>(PI);
    Extended direction = std::atan2(static_cast<double>(Y2 - Y1), static_cast<double>(X2 - X1));
    int angle = roundSingle(direction * toDegrees);
    if (angle < 0) angle += 180;

    // The angle is rounded to whole degrees first, so a steep or flat wall is
    // stored axis-parallel at its smaller coordinate.
    if (angle == 90) return vertical(minNonNegative(static_cast<int>(x1), static_cast<int>(x2)), x1, y1, x2, y2);
    if (angle == 0) return horizontalAt(minNonNegative(static_cast<int>(y1), static_cast<int>(y2)), x1, x2, X1, Y1, X2, Y2);

    const DegreeTrig& a = degreeTrig(angle);
    const Extended ex = X1 + WALL_FRAME_SHIFT, ey = Y1 + WALL_FRAME_SHIFT;
    // Distances from (X1, Y1) back along the line to the two axes; the line
    // is anchored on the nearer one.  The comparison is made after R.
    int Kx = roundSingle(ex / a.cos);
    int Ky = roundSingle(ey / a.sin);

    WallLine w{};
    w.angle = angle;
    if (angle < 90 && Kx < Ky) {
        w.X = 0;
        w.Y = (Y1 + WALL_FRAME_SHIFT) - roundSingle(ex * a.tan);
    } else {
        w.X = (X1 + WALL_FRAME_SHIFT) - roundSingle(ey / a.tan);
        w.Y = 0;
    }
    // The rounded angle means the line need not pass exactly through
    // (X2, Y2); its distance is taken all the same.
    w.start = distance(X1 + WALL_FRAME_SHIFT - w.X, Y1 + WALL_FRAME_SHIFT - w.Y);
    w.end = distance(X2 + WALL_FRAME_SHIFT - w.X, Y2 + WALL_FRAME_SHIFT - w.Y);
    w.sx = X1;
    w.sy = Y1;
    w.fx = X2;
    w.fy = Y2;
    if (w.start > w.end) {
        std::swap(w.start, w.end);
        std::swap(w.sx, w.fx);
        std::swap(w.sy, w.fy);
    }
    return w;
}

}  // namespace

int roundSingle(Extended v)
{
    return roundHalfUp(static_cast<float>(v));
}

WallLine encodeWall(long x1, long y1, long x2, long y2)
{
    if (y1 == y2) {
        // A horizontal wall starts at its left end.
        if (x2 < x1) return horizontalAt(y1, x1, x2, x2, y2, x1, y1);
        return horizontalAt(y1, x1, x2, x1, y1, x2, y2);
    }
    if (x1 == x2) return vertical(x1, x1, y1, x2, y2);
    return slanted(x1, y1, x2, y2);
}

EndPointLine encodeEndPoint(int angle, long x, long y)
{
    EndPointLine e{};
    e.p = angle - 90;
    if (e.p < 0) e.p += 180;

    if (e.p == 90) {
        e.fX = x + WALL_FRAME_SHIFT;
        e.fY = 0;
        e.start = y + WALL_FRAME_SHIFT;
        return e;
    }
    if (e.p == 0) {
        e.fX = 0;
        e.fY = y + WALL_FRAME_SHIFT;
        e.start = x + WALL_FRAME_SHIFT;
        return e;
    }
    const DegreeTrig& b = degreeTrig(e.p);
    const Extended ex = x + WALL_FRAME_SHIFT, ey = y + WALL_FRAME_SHIFT;
    // Unlike the wall's own anchor choice, these distances are compared
    // unrounded: the calculator data has always been made this way.
    if (e.p < 90 && ex / b.cos < ey / b.sin) {
        e.fX = 0;
        e.fY = (y + WALL_FRAME_SHIFT) - roundSingle(ex * b.tan);
    } else {
        e.fX = (x + WALL_FRAME_SHIFT) - roundSingle(ey / b.tan);
        e.fY = 0;
    }
    e.start = distance(x + WALL_FRAME_SHIFT - e.fX, y + WALL_FRAME_SHIFT - e.fY);
    return e;
}

}  // namespace qxl
