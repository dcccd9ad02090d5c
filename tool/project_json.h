// The JSON form of a project: every course with every record in list order,
// each with its kind's name, its id and all seven slots, used ones or not.
// Project file -> JSON -> project file gives the same bytes, links aside.
#pragma once

#include <string>

#include "model/course_table.h"

namespace qxl {

// The value of the "format" member, which marks a file as this form.
constexpr const char* JSON_FORMAT = "qxledit project";

// Returns the JSON text of courses 1 to n of `levels`, up to the first empty
// slot.  Reads the lists, owns nothing.
std::string projectToJson(element* const levels[MAX_LEVELS]);

// Reads the JSON form in `text` into `out`, which is treated as an empty
// table: its entries are overwritten, never freed.  On success returns true
// and `out` owns the new courses (slots after the last course null).  On
// failure returns false, has released everything it allocated, leaves all of
// `out` null and puts the reason in *error: "line L, column C: ..." for text
// that is not JSON, or the course and record concerned for JSON that is not
// a project (at most 18 courses, each of at least one record, every id and slot
// a whole number from -32768 to 32767, no unknown members).
bool projectFromJson(const std::string& text, element* out[MAX_LEVELS], std::string* error);

}  // namespace qxl
