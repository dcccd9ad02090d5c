// The kind table and each kind's points.
#include "model/element_kinds.h"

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

// The base record is the course's size: never moved, selected, pasted or hit.
constexpr ElementKind KINDS[] = {
    {ID_BASE, noPoints, noJudged, false, RANK_NONE},
    {ID_STARTPLATE, plateMoved, plateJudged, true, RANK_STARTPLATE},
    {ID_HOLE, holeMoved, holeJudged, true, RANK_HOLE},
    {ID_WALL, wallMoved, wallJudged, false, RANK_WALL},
    {ID_SLOPE, slopeMoved, slopeJudged, true, RANK_SLOPE},
    {ID_STARTSCREEN, screenMoved, screenJudged, true, RANK_STARTSCREEN},
};
static_assert(sizeof KINDS / sizeof KINDS[0] == ELEMENT_KIND_COUNT, "one row per kind");

constexpr bool eachKindOnce()
{
    for (int i = 0; i < ELEMENT_KIND_COUNT; i++)
        for (int j = i + 1; j < ELEMENT_KIND_COUNT; j++)
            if (KINDS[i].id == KINDS[j].id) return false;
    return true;
}
static_assert(eachKindOnce(), "each kind has one row");

}  // namespace

const ElementKind* elementKind(int id)
{
    for (const ElementKind& k : KINDS)
        if (k.id == id) return &k;
    return nullptr;
}

}  // namespace qxl
