// The kind table and each kind's points.
#include "model/element_kinds.h"

#include <utility>

#include "model/kind_figures.h"
#include "model/kind_rows.h"
#include "model/records.h"

namespace qxl {

namespace {

int noPoints(element&, PointSlots*) { return 0; }
int noJudged(const element&, CoursePoint*) { return 0; }

int plateMoved(element& e, PointSlots out[]) { out[0] = {&plateBallX(e), &plateBallY(e)}; return 1; }
int holeMoved(element& e, PointSlots out[]) { out[0] = {&holeX(e), &holeY(e)}; return 1; }
int wallMoved(element& e, PointSlots out[])
{
    out[0] = {&wallX1(e), &wallY1(e)};
    out[1] = {&wallX2(e), &wallY2(e)};
    return 2;
}
int slopeMoved(element& e, PointSlots out[]) { out[0] = {&slopeX(e), &slopeY(e)}; return 1; }
int screenMoved(element& e, PointSlots out[]) { out[0] = {&screenX(e), &screenY(e)}; return 1; }

int plateJudged(const element& e, CoursePoint out[]) { out[0] = {plateBallX(e), plateBallY(e)}; return 1; }
int holeJudged(const element& e, CoursePoint out[]) { out[0] = {holeX(e), holeY(e)}; return 1; }
int wallJudged(const element& e, CoursePoint out[])
{
    out[0] = {wallX1(e), wallY1(e)};
    out[1] = {wallX2(e), wallY2(e)};
    return 2;
}
int slopeJudged(const element& e, CoursePoint out[])
{
    out[0] = {slopeX(e), slopeY(e)};
    out[1] = {long{slopeX(e)} + slopeLength(e), long{slopeY(e)} + slopeWidth(e) + slopeHeight(e)};
    return 2;
}
// The outline's far corner: the calculator's display.
int screenJudged(const element& e, CoursePoint out[])
{
    out[0] = {screenX(e), screenY(e)};
    out[1] = {long{screenX(e)} + CALC_SCREEN_W - 1, long{screenY(e)} + CALC_SCREEN_H - 1};
    return 2;
}

// The ground a slope covers: from its fixed corner along x by its length
// and along y by its width.
int slopeBorder(const element& e, CoursePoint out[])
{
    out[0] = {slopeX(e), slopeY(e)};
    out[1] = {long{slopeX(e)} + slopeLength(e), long{slopeY(e)} + slopeWidth(e)};
    return 2;
}

// A figure that is its own mirror image: only moved.
bool symmetric(element&, MirrorAxis) { return false; }

// A start plate mirrored across its direction of play (a plate to the
// right, left to right) plays the other way: the figure of that direction
// is this one turned half round, which already puts each side where the
// mirror wants it.  Mirrored along it, the direction stays and the two
// sides change places.
bool plateMirror(element& e, MirrorAxis axis)
{
    std::int16_t& dir = plateDirection(e);
    const std::int16_t a = axis == MirrorAxis::LeftRight ? 0 : 1, b = static_cast<std::int16_t>(a + 2);
    if (dir == a || dir == b)
        dir = dir == a ? b : a;
    else
        std::swap(plateSide1(e), plateSide2(e));
    return false;
}

// The two ends change places along the axis: the segment between them is
// its mirror image in the same units, and each end keeps its free-end flag.
bool wallMirror(element& e, MirrorAxis axis)
{
    if (axis == MirrorAxis::LeftRight) std::swap(wallX1(e), wallX2(e));
    else std::swap(wallY1(e), wallY2(e));
    return false;
}

// Top to bottom the rectangle is its own mirror image; left to right its
// ground would fall towards +x, which the game has no way to hold.
bool slopeMirror(element&, MirrorAxis axis) { return axis == MirrorAxis::LeftRight; }

// The base record is the course's size: never moved, selected, pasted,
// mirrored or hit.
constexpr ElementKind KINDS[] = {
    {ID_BASE, baseFigure, cornerHandles, noPoints, noJudged, noJudged, nullptr, false, RANK_NONE},
    {ID_STARTPLATE, plateFigure, cornerHandles, plateMoved, plateJudged, plateJudged, plateMirror, true, RANK_STARTPLATE},
    {ID_HOLE, holeFigure, cornerHandles, holeMoved, holeJudged, holeJudged, symmetric, true, RANK_HOLE},
    {ID_WALL, wallFigure, wallHandles, wallMoved, wallJudged, wallJudged, wallMirror, false, RANK_WALL},
    {ID_SLOPE, slopeFigure, cornerHandles, slopeMoved, slopeJudged, slopeBorder, slopeMirror, true, RANK_SLOPE},
    {ID_STARTSCREEN, screenFigure, cornerHandles, screenMoved, screenJudged, noJudged, symmetric, true, RANK_STARTSCREEN},
};
static_assert(rowsInKindOrder(KINDS), "one row per kind, in the order of the kind codes");

}  // namespace

const ElementKind* elementKind(int id)
{
    return rowOfKind(KINDS, id);
}

}  // namespace qxl
