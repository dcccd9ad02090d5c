// The tool layer's table of kinds, one row per kind, keyed by the kind: the
// name the JSON form gives it with its named members (json_fields.h), and
// its entry in qxltool info's listing (course_listing.h).  Adding a kind to
// the tool is its row and its pieces here.
#pragma once

#include <cstdint>
#include <string>

#include "model/element.h"
#include "model/slope.h"
#include "tool/json_fields.h"

namespace qxl {

struct ToolKind {
    std::int16_t id;
    const char* name;         // the JSON "kind"
    const JsonField* fields;  // its named members, in the order they are written
    int fieldCount;
    // The listing's entry for a record of the kind, its values as they
    // stand; `slope` is its course's (findSlope), for how a wall lies on it.
    std::string (*listing)(const element& e, CourseSlope slope);
};

// The row of kind `id`, or nullptr for an id the editor never makes
// (written as "unknown" with its id and the seven slots as "coords", and
// listed as an unknown kind).
const ToolKind* toolKindOfId(int id);
// The row whose JSON name is `name`, or nullptr ("unknown" included).
const ToolKind* toolKindNamed(const std::string& name);

}  // namespace qxl
