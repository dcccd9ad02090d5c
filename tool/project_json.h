// The JSON form of a project: every course with every record in list order,
// each with its kind's name, its id and all seven slots, used ones or not.
// Project file -> JSON -> project file gives the same bytes, links aside.
#pragma once

#include <string>

#include "model/project.h"

namespace qxl {

// The value of the "format" member, which marks a file as this form.
constexpr const char* JSON_FORMAT = "qxledit project";

// Returns the JSON text of courses 1 to n of `project`, up to the first
// missing one.  Reads only.
std::string projectToJson(const Project& project);

// Reads the JSON form in `text` into *out, releasing what it held.  On
// success returns true and *out holds the new courses.  On failure returns
// false, leaves *out empty and puts the reason in *error: "line L, column C: ..." for text
// that is not JSON, or the course and record concerned for JSON that is not
// a project (at most 18 courses, each of at least one record, every id and slot
// a whole number from -32768 to 32767, no unknown members).
bool projectFromJson(const std::string& text, Project* out, std::string* error);

}  // namespace qxl
