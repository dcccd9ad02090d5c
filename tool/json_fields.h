// The names the JSON form gives each kind of record and each slot of it:
// the tool layer's table of kinds, one row per kind, with its named members
// and the slot each stands for.  The slots a kind does not use are named
// "unused_slot_N" and written only when they are not 0.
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

struct JsonKind {
    std::int16_t id;
    const char* name;
    const JsonField* fields;  // in the order they are written
    int fieldCount;
};

// The kind of a record id, or nullptr for an id the editor never makes
// (written as "unknown" with its id and the seven slots as "coords").
const JsonKind* jsonKindOfId(int id);
// The kind named `name`, or nullptr ("unknown" included).
const JsonKind* jsonKindNamed(const std::string& name);
// The field of `kind` named `name`, or nullptr.
const JsonField* jsonFieldNamed(const JsonKind& kind, const std::string& name);
// Whether `kind` gives slot `slot` a name.
bool jsonSlotNamed(const JsonKind& kind, int slot);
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
