// The named members the JSON form gives a kind's slots, each with the slot
// it stands for (each kind's list is in its row, tool/tool_kinds.h), and
// the names of the slots a kind does not use: "unused_slot_N", written only
// when they are not 0.
#pragma once

#include <cstdint>
#include <string>

#include "model/element.h"

namespace qxl {

// How a named member's JSON value stands for its slot's stored value.
enum class FieldForm {
    Number,   // the stored value itself
    Size,     // the stored value plus the field's offset (a course's real size)
    Flag,     // false for 0, true for 1, any other stored value as a number
    Setting,  // "standard" for STANDARD (-1), any other value as a number
};

struct JsonField {
    const char* name;
    std::int16_t& (*field)(element&);  // the field's accessor in model/records.h
    FieldForm form;
    int offset;  // for FieldForm::Size: what the stored value lacks
};

// The slot of `e` that `f` stands for.
std::int16_t& fieldSlot(const JsonField& f, element& e);
std::int16_t fieldSlot(const JsonField& f, const element& e);

struct ToolKind;

// The field of `kind` named `name`, or nullptr.
const JsonField* jsonFieldNamed(const ToolKind& kind, const std::string& name);
// Whether `kind` gives slot `slot` a name.
bool jsonSlotNamed(const ToolKind& kind, int slot);
// Whether some kind has a field named `name`, or `name` names an unused slot.
bool isJsonFieldName(const std::string& name);
// The name of an unused slot: "unused_slot_" and its number.
std::string unusedSlotName(int slot);
// The slot an "unused_slot_N" name stands for, or -1 for any other name.
int unusedSlotOf(const std::string& name);

// The name records of an id without a kind carry.
constexpr const char* UNKNOWN_KIND_NAME = "unknown";
// The JSON text for a setting's STANDARD value.
constexpr const char* STANDARD_NAME = "standard";

}  // namespace qxl
