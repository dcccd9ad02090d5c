// The JSON form of a project: every course with every record in list order,
// each with its kind's name and its fields by name (tool/json_fields.h:
// the course size as its real width and height, a slot the kind does not
// use only when it is not 0), a record of an id without a kind with its id
// and all seven slots as "coords".  Reading takes that form and the older
// one of every record as kind, id and "coords".  Project file -> JSON ->
// project file gives the same bytes, links aside.
#pragma once

#include <cstddef>
#include <string>

#include "model/project.h"

namespace qxl {

// The value of the "format" member, which marks a file as this form.
constexpr const char* JSON_FORMAT = "qxledit project";

// The most from-json reads: 16 MiB.  The JSON of the largest project the
// export accepts (18 courses of 257 records, every slot at its widest) is
// under 0.7 MB, so this is over 20 times that, while it keeps a run's memory
// (the text and the records read from it) to some 60 MB.
constexpr std::size_t MAX_JSON_BYTES = 16u * 1024 * 1024;

// Returns the JSON text of courses 1 to n of `project`, up to the first
// missing one.  Reads only.
std::string projectToJson(const Project& project);

// Reads the JSON form in `text` into *out, releasing what it held.  On
// success returns true and *out holds the new courses.  On failure returns
// false, leaves *out empty and puts the reason in *error: "line L, column C: ..." for text
// that is not strict JSON (a syntax error, content after the document, a NUL
// byte anywhere, a member twice in one object, a number with a fraction or
// exponent), or the course and record concerned for JSON that is not a
// project (a required member missing, at most 18 courses, each of at least
// one record, every id and slot a whole number from -32768 to 32767, no
// unknown members).  Names and strings from the text are quoted as they
// are; escape them before they reach a terminal.
bool projectFromJson(const std::string& text, Project* out, std::string* error);

}  // namespace qxl
