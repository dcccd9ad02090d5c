// The named members' slots, and the names of the unused ones.
#include "tool/json_fields.h"

#include "model/element.h"
#include "model/records.h"
#include "tool/tool_kinds.h"

namespace qxl {

namespace {

// Links member names to record slots through each kind's field table, whose entries hold
// accessors, not slot numbers. Slots without a name go by the prefix and one digit, which
// unusedSlotName writes and unusedSlotOf reads back.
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

const JsonField* jsonFieldNamed(const ToolKind& kind, const std::string& name)
{
    for (int i = 0; i < kind.fieldCount; i++)
        if (name == kind.fields[i].name) return &kind.fields[i];
    return nullptr;
}

bool jsonSlotNamed(const ToolKind& kind, int slot)
{
    // The slot is found by address: an accessor called on the probe returns a reference into it,
    // which is compared with that of coords[slot].
    element probe{};
    for (int i = 0; i < kind.fieldCount; i++)
        if (&kind.fields[i].field(probe) == &probe.coords[slot]) return true;
    return false;
}

bool isJsonFieldName(const std::string& name)
{
    for (std::int16_t id : ELEMENT_KIND_IDS)
        if (jsonFieldNamed(*toolKindOfId(id), name) != nullptr) return true;
    return unusedSlotOf(name) >= 0;
}

std::string unusedSlotName(int slot)
{
    return UNUSED_PREFIX + std::to_string(slot);
}

int unusedSlotOf(const std::string& name)
{
    const std::string prefix = UNUSED_PREFIX;
    // Exactly one character may follow the prefix, so "unused_slot_12" gives -1; this needs
    // ELEMENT_SLOTS to be at most 10.
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return -1;
    char digit = name.back();
    if (digit < '0' || digit >= '0' + ELEMENT_SLOTS) return -1;
    return digit - '0';
}

}  // namespace qxl
