// Each kind's JSON name and named members (after the fields of
// model/records.h) and its listing entry, and the one table of them.
#include "tool/tool_kinds.h"

#include <cstdlib>
#include <iterator>

#include "model/kind_rows.h"
#include "model/records.h"
#include "model/wall_kind.h"

namespace qxl {

namespace {

using F = FieldForm;

// The accessors reach the stored extra width and height, not the full course size that baseListing
// prints, so these two rows carry the minimum size along with the Size form. The other tables here
// pass 0 in that place.
constexpr JsonField BASE_FIELDS[] = {
    {"width", baseExtraWidth<element>, F::Size, MIN_COURSE_WIDTH},
    {"height", baseExtraHeight<element>, F::Size, MIN_COURSE_HEIGHT},
};
constexpr JsonField PLATE_FIELDS[] = {
    {"direction", plateDirection<element>, F::Number, 0}, {"ball_x", plateBallX<element>, F::Number, 0}, {"ball_y", plateBallY<element>, F::Number, 0},
    {"side_1", plateSide1<element>, F::Number, 0},    {"side_2", plateSide2<element>, F::Number, 0},
};
constexpr JsonField HOLE_FIELDS[] = {
    {"x", holeX<element>, F::Number, 0},
    {"y", holeY<element>, F::Number, 0},
};
// The two free-end members are flags: wallListing likewise takes any nonzero value as a free end.
constexpr JsonField WALL_FIELDS[] = {
    {"x1", wallX1<element>, F::Number, 0}, {"y1", wallY1<element>, F::Number, 0}, {"x2", wallX2<element>, F::Number, 0},
    {"y2", wallY2<element>, F::Number, 0}, {"free_end_1", wallEndPoint1<element>, F::Flag, 0}, {"free_end_2", wallEndPoint2<element>, F::Flag, 0},
};
constexpr JsonField SLOPE_FIELDS[] = {
    {"x", slopeX<element>, F::Number, 0},      {"y", slopeY<element>, F::Number, 0},      {"length", slopeLength<element>, F::Number, 0},
    {"width", slopeWidth<element>, F::Number, 0},  {"height", slopeHeight<element>, F::Number, 0},
};
// The three Setting members are the ones that may hold STANDARD instead of a number, which
// screenListing writes out in words.
constexpr JsonField SCREEN_FIELDS[] = {
    {"x", screenX<element>, F::Number, 0},
    {"y", screenY<element>, F::Number, 0},
    {"rolling_energy", screenRolling<element>, F::Setting, 0},
    {"bounce_energy", screenBounce<element>, F::Setting, 0},
    {"ball_angle", screenAngle<element>, F::Setting, 0},
};

// Indexed by the start plate's direction code in quarter turns: code 3 is 3 x 90 = 270°, "down".
constexpr const char* DIRECTIONS[] = {"right, 0°", "up, 90°", "left, 180°", "down, 270°"};
// plateListing checks the code against a literal 3 before indexing, so that bound and this size
// must change together.
static_assert(std::size(DIRECTIONS) == 4, "one name per quarter turn");

constexpr const char* STANDARD_ROLLING = "97.0 %";
constexpr const char* STANDARD_BOUNCE = "85.0 %";

std::string point(long x, long y)
{
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Tenths of a percent as "97.5 %", with the sign in front for file values
// below zero.
std::string tenths(int v)
{
    // The sign is taken off first because division drops it for small values: -5 / 10 is 0, so -5
    // would lose its minus. This way -5 gives "-0.5 %" and -975 gives "-97.5 %".
    std::string sign = v < 0 ? "-" : "";
    int a = std::abs(v);
    return sign + std::to_string(a / 10) + "." + std::to_string(a % 10) + " %";
}

std::string energy(int v, const char* standard)
{
    // STANDARD is a marker, not an amount, so it must be caught before tenths() would print it as
    // a percentage.
    return v == STANDARD ? std::string(standard) + " (standard)" : tenths(v);
}

// The slope goes unused here, but every listing function needs this signature to fit the pointer
// in ToolKind; only wallListing reads it.
std::string baseListing(const element& e, CourseSlope)
{
    return "course size " + std::to_string(baseWidth(e)) + " x " + std::to_string(baseHeight(e));
}

std::string plateListing(const element& e, CourseSlope)
{
    int direction = plateDirection(e);
    // The range check must come before the array access, since a record can hold any number. A
    // direction of 7 is listed as "direction 7 (not a direction of play)".
    std::string dir = direction >= 0 && direction <= 3 ? DIRECTIONS[direction] : "not a direction of play";
    return "start plate: ball at " + point(plateBallX(e), plateBallY(e)) + ", direction " + std::to_string(direction) +
           " (" + dir + "), side 1 " + std::to_string(plateSide1(e)) + ", side 2 " + std::to_string(plateSide2(e));
}

std::string holeListing(const element& e, CourseSlope)
{
    return "hole at " + point(holeX(e), holeY(e));
}

std::string wallListing(const element& e, CourseSlope slope)
{
    // The result depends on the slope passed in, so the caller must give the slope of the wall's
    // own course. Kinds other than InSlope and Invalid add no words to the entry.
    WallKind kind = classifyWall(&e, slope);
    std::string text = "wall " + point(wallX1(e), wallY1(e)) + " to " + point(wallX2(e), wallY2(e));
    if (kind == WallKind::InSlope) text += ", on the slope";
    if (kind == WallKind::Invalid) text += ", INVALID: exactly one end on the slope";
    bool free1 = wallEndPoint1(e) != 0, free2 = wallEndPoint2(e) != 0;
    if (free1 && free2) text += ", free end points at both ends";
    else if (free1) text += ", free end point at end 1";
    else if (free2) text += ", free end point at end 2";
    return text;
}

std::string slopeListing(const element& e, CourseSlope)
{
    return "slope from " + point(slopeX(e), slopeY(e)) + ", length " + std::to_string(slopeLength(e)) + ", width " +
           std::to_string(slopeWidth(e)) + ", height " + std::to_string(slopeHeight(e));
}

std::string screenListing(const element& e, CourseSlope)
{
    int a = screenAngle(e);
    // A standard angle has no fixed figure to show, unlike the standard energies, so it gets its
    // own wording.
    std::string angle = a == STANDARD ? "chosen automatically (standard)" : std::to_string(a) + "°";
    return "start screen at " + point(screenX(e), screenY(e)) + ", rolling energy " +
           energy(screenRolling(e), STANDARD_ROLLING) + ", bounce energy " + energy(screenBounce(e), STANDARD_BOUNCE) +
           ", ball angle " + angle;
}

// N is deduced from the array, so the count cannot drift from the table: WALL_FIELDS gives 6. Only
// a pointer to the fields is kept, so they must have static storage.
template <int N>
constexpr ToolKind kind(std::int16_t id, const char* name, const JsonField (&fields)[N],
                        std::string (*listing)(const element&, CourseSlope))
{
    return {id, name, fields, N, listing};
}

// A new row goes at its kind's place in the order; the assertion below stops the build otherwise.
constexpr ToolKind KINDS[] = {
    kind(ID_BASE, "base", BASE_FIELDS, baseListing),
    kind(ID_STARTPLATE, "startplate", PLATE_FIELDS, plateListing),
    kind(ID_HOLE, "hole", HOLE_FIELDS, holeListing),
    kind(ID_WALL, "wall", WALL_FIELDS, wallListing),
    kind(ID_SLOPE, "slope", SLOPE_FIELDS, slopeListing),
    kind(ID_STARTSCREEN, "startscreen", SCREEN_FIELDS, screenListing),
};
static_assert(rowsInKindOrder(KINDS), "one row per kind, in the order of the kind codes");

}  // namespace

const ToolKind* toolKindOfId(int id)
{
    return rowOfKind(KINDS, id);
}

const ToolKind* toolKindNamed(const std::string& name)
{
    // Compares the characters, case included. The pointer returned leads into the static table, so
    // it stays valid and is not the caller's to free.
    for (const ToolKind& k : KINDS)
        if (name == k.name) return &k;
    return nullptr;
}

}  // namespace qxl
