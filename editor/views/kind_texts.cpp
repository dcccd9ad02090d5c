// The kinds' texts: each kind's list line and the line below it, and the
// table that holds them with the kinds' names.
#include "editor/views/kind_texts.h"

#include <cstdio>

#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "model/kind_rows.h"
#include "model/records.h"
#include "model/wall_kind.h"

namespace qxl {

namespace {

// One friction text ("Friktion studs: -3276.-8%" at the extreme).
constexpr std::size_t FRICTION_SIZE = 48;
static_assert(LIST_LINE_SIZE >= 2 * FRICTION_SIZE + 3, "the joined friction line must fit a line buffer");

const char* endpointPrefix(std::int16_t flag)
{
    return flag != 0 ? tr(TXT_LIST_ENDPOINT) : "";
}

// A wall's line.  The lookups search the current course, whichever list is
// shown (`slope` is its slope), end 1 first.  Returns whether exactly one
// end is on the slope.
bool wallLine(const element* e, CourseSlope slope, char* out, std::size_t size)
{
    WallKind kind = classifyWall(e, slope);
    const char* format = kind == WallKind::Invalid   ? tr(TXT_LIST_BAD_WALL)
                         : kind == WallKind::InSlope ? tr(TXT_LIST_SLOPE_WALL)
                                                     : tr(TXT_LIST_WALL);
    std::snprintf(out, size, format, endpointPrefix(wallEndPoint1(*e)), wallX1(*e), wallY1(*e),
                  endpointPrefix(wallEndPoint2(*e)), wallX2(*e), wallY2(*e));
    return kind == WallKind::Invalid;
}

bool baseLine(const element* e, CourseSlope, char* out, std::size_t size)
{
    std::snprintf(out, size, tr(TXT_LIST_BASE), baseWidth(*e), baseHeight(*e));
    return false;
}

// The direction in degrees is formed in int, so no file value wraps.
bool plateLine(const element* e, CourseSlope, char* out, std::size_t size)
{
    std::snprintf(out, size, tr(TXT_LIST_STARTPLATE), plateDirection(*e) * 90, plateBallX(*e), plateBallY(*e),
                  plateSide1(*e), plateSide2(*e));
    return false;
}

bool holeLine(const element* e, CourseSlope, char* out, std::size_t size)
{
    std::snprintf(out, size, tr(TXT_LIST_HOLE), holeX(*e), holeY(*e));
    return false;
}

bool slopeLine(const element* e, CourseSlope, char* out, std::size_t size)
{
    std::snprintf(out, size, tr(TXT_LIST_SLOPE), slopeX(*e), slopeY(*e), slopeLength(*e), slopeWidth(*e),
                  slopeHeight(*e));
    return false;
}

bool screenLine(const element* e, CourseSlope, char* out, std::size_t size)
{
    if (screenAngle(*e) == STANDARD)
        std::snprintf(out, size, tr(TXT_LIST_STARTSCREEN), screenX(*e), screenY(*e));
    else
        std::snprintf(out, size, tr(TXT_LIST_STARTSCREEN_ANGLE), screenX(*e), screenY(*e), screenAngle(*e));
    return false;
}

// The friction line under a start screen, when an energy is set.
bool frictionLine(const element* e, char* out, std::size_t size)
{
    int rolling = screenRolling(*e), bounce = screenBounce(*e);
    if (rolling == STANDARD && bounce == STANDARD) return false;
    char a[FRICTION_SIZE] = "", b[FRICTION_SIZE] = "";
    if (rolling != STANDARD) std::snprintf(a, sizeof a, tr(TXT_LIST_FRICTION), rolling / 10, rolling % 10);
    if (bounce != STANDARD) std::snprintf(b, sizeof b, tr(TXT_LIST_BOUNCE), bounce / 10, bounce % 10);
    if (rolling != STANDARD && bounce != STANDARD)
        std::snprintf(out, size, tr(TXT_LIST_FRICTION_BOTH), a, b);
    else
        std::snprintf(out, size, "%s", rolling != STANDARD ? a : b);
    return true;
}

// A course may hold many walls, and its base is never pasted: no question
// names either.
constexpr KindTexts KINDS[] = {
    {ID_BASE, baseLine, nullptr, nullptr},
    {ID_STARTPLATE, plateLine, nullptr, &TXT_KIND_STARTPLATE},
    {ID_HOLE, holeLine, nullptr, &TXT_KIND_HOLE},
    {ID_WALL, wallLine, nullptr, nullptr},
    {ID_SLOPE, slopeLine, nullptr, &TXT_KIND_SLOPE},
    {ID_STARTSCREEN, screenLine, frictionLine, &TXT_KIND_STARTSCREEN},
};
static_assert(rowsInKindOrder(KINDS), "one row per kind, in the order of the kind codes");

}  // namespace

const KindTexts* kindTexts(int id)
{
    return rowOfKind(KINDS, id);
}

bool formatListLine(const element* e, CourseSlope slope, char* out, std::size_t size)
{
    if (const KindTexts* k = kindTexts(e->id)) return k->line(e, slope, out, size);
    // A kind without fields: all seven slots as they stand.
    const std::int16_t* c = e->coords;
    std::snprintf(out, size, tr(TXT_LIST_UNKNOWN), e->id, c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
    return false;
}

bool formatLineBelow(const element* e, char* out, std::size_t size)
{
    const KindTexts* k = kindTexts(e->id);
    return k != nullptr && k->lineBelow != nullptr && k->lineBelow(e, out, size);
}

}  // namespace qxl
