// The JSON names of each kind's slots, after the fields of model/records.h.
#include "tool/json_fields.h"

#include <iterator>

#include "model/element.h"
#include "model/records.h"

namespace qxl {

namespace {

using F = FieldForm;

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
constexpr JsonField WALL_FIELDS[] = {
    {"x1", wallX1<element>, F::Number, 0}, {"y1", wallY1<element>, F::Number, 0}, {"x2", wallX2<element>, F::Number, 0},
    {"y2", wallY2<element>, F::Number, 0}, {"free_end_1", wallEndPoint1<element>, F::Flag, 0}, {"free_end_2", wallEndPoint2<element>, F::Flag, 0},
};
constexpr JsonField SLOPE_FIELDS[] = {
    {"x", slopeX<element>, F::Number, 0},      {"y", slopeY<element>, F::Number, 0},      {"length", slopeLength<element>, F::Number, 0},
    {"width", slopeWidth<element>, F::Number, 0},  {"height", slopeHeight<element>, F::Number, 0},
};
constexpr JsonField SCREEN_FIELDS[] = {
    {"x", screenX<element>, F::Number, 0},
    {"y", screenY<element>, F::Number, 0},
    {"rolling_energy", screenRolling<element>, F::Setting, 0},
    {"bounce_energy", screenBounce<element>, F::Setting, 0},
    {"ball_angle", screenAngle<element>, F::Setting, 0},
};

template <int N>
constexpr JsonKind kind(std::int16_t id, const char* name, const JsonField (&fields)[N])
{
    return {id, name, fields, N};
}

constexpr JsonKind KINDS[] = {
    kind(ID_BASE, "base", BASE_FIELDS),          kind(ID_STARTPLATE, "startplate", PLATE_FIELDS),
    kind(ID_HOLE, "hole", HOLE_FIELDS),          kind(ID_WALL, "wall", WALL_FIELDS),
    kind(ID_SLOPE, "slope", SLOPE_FIELDS),       kind(ID_STARTSCREEN, "startscreen", SCREEN_FIELDS),
};
static_assert(std::size(KINDS) == 6, "one row per kind the editor creates");
static_assert(STANDARD == -1, "the JSON form writes -1 as \"standard\"");

constexpr const char* UNUSED_PREFIX = "unused_slot_";

}  // namespace

std::int16_t& fieldSlot(const JsonField& f, element& e)
{
    return f.field(e);
}

std::int16_t fieldSlot(const JsonField& f, const element& e)
{
    element copy = e;  // the accessors take a record they may change
    return f.field(copy);
}

const JsonKind* jsonKindOfId(int id)
{
    for (const JsonKind& k : KINDS)
        if (k.id == id) return &k;
    return nullptr;
}

const JsonKind* jsonKindNamed(const std::string& name)
{
    for (const JsonKind& k : KINDS)
        if (name == k.name) return &k;
    return nullptr;
}

const JsonField* jsonFieldNamed(const JsonKind& kind, const std::string& name)
{
    for (int i = 0; i < kind.fieldCount; i++)
        if (name == kind.fields[i].name) return &kind.fields[i];
    return nullptr;
}

bool jsonSlotNamed(const JsonKind& kind, int slot)
{
    element probe{};
    for (int i = 0; i < kind.fieldCount; i++)
        if (&kind.fields[i].field(probe) == &probe.coords[slot]) return true;
    return false;
}

bool isJsonFieldName(const std::string& name)
{
    for (const JsonKind& k : KINDS)
        if (jsonFieldNamed(k, name) != nullptr) return true;
    return unusedSlotOf(name) >= 0;
}

std::string unusedSlotName(int slot)
{
    return UNUSED_PREFIX + std::to_string(slot);
}

int unusedSlotOf(const std::string& name)
{
    const std::string prefix = UNUSED_PREFIX;
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return -1;
    char digit = name.back();
    if (digit < '0' || digit >= '0' + ELEMENT_SLOTS) return -1;
    return digit - '0';
}

}  // namespace qxl
