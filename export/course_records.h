// The records of one course in the export: window, start plate and hole,
// settings, slope with its surrounding walls, every wall and the end points
// of its free ends, each a 12-byte record of ".DB"/".DW" lines introduced by
// a comment that names it.
#pragma once

#include <string>

#include "model/element.h"

namespace qxl {

// The element whose absence stops a course from being written.
enum class MissingElement { None, StartPlate, Hole };

// Appends the records of the course whose list starts at `course` to *text.
// Returns MissingElement::None when the course is complete.  Without a start
// plate (looked for first) or a hole it stops at that point and says which
// is missing; *text then ends inside the start-plate record, as the game's
// format has always defined it.  Reads the course only; a null list counts
// as a course without a start plate.
MissingElement writeCourseRecords(std::string* text, const element* course);

// Whether the start screen `screen` (may be null) gets a settings record:
// one of its three settings is not STANDARD.
bool hasSettings(const element* screen);

// Number of records writeCourseRecords writes for a complete course: the
// window and start-plate records, a settings record when one setting is not
// standard, four slope records, and per wall one record plus one per marked
// end.
int courseRecordCount(const element* course);

// The one count byte in front of a course's records limits it to this many.
constexpr int MAX_COURSE_RECORDS = 255;

}  // namespace qxl
