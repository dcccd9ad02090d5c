// The records of one course in the export: window, start plate and hole,
// settings, slope with its surrounding walls, every wall and the end points
// of its free ends, each a 12-byte record of ".DB"/".DW" lines introduced by
// a comment that names it.
#pragma once

#include <functional>
#include <string>

#include "model/element.h"

namespace qxl {

// The element whose absence stops a course from being written.
enum class MissingElement { None, StartPlate, Hole };

// The kinds of record a course's export holds, in the order they come.
enum class RecordKind {
    Window,        // course size and start screen position (type 0)
    StartAndHole,  // start plate and hole (type 1)
    Settings,      // the start screen's settings (type 3), when one is not standard
    Slope,         // the slope (type 4)
    SlopeWall,     // one of the three walls around the slope (type 5)
    Wall,          // a wall (type 2, or 6 in the slope)
    EndPoint,      // a marked free end of the wall before it (type 2 or 6)
};

// One record of a course's export: what it is and the element it is written
// from (the base record for Window, null when the course has none; the start
// plate for StartAndHole; the start screen, the slope or the wall for the
// others).  `part` tells a SlopeWall's side (0 and 1 along the length, 2 at
// the high end) and an EndPoint's end (1 or 2).  `also` is the element the
// record's second part is written from: the start screen in Window, the
// hole in StartAndHole (null when the course has none, and for the other
// kinds of record).
struct CourseRecord {
    RecordKind kind;
    const element* from;
    int part = 0;
    const element* also = nullptr;
};

// Calls `visit` for every record writeCourseRecords writes for `course`, in
// that order, and returns what it returns: each kind's records, one kind
// after another in the export's order of kinds (base, start plate, hole,
// start screen, slope, walls), each kind's row saying which of its elements
// give which records.  StartAndHole is visited even
// when the start plate or the hole is missing (the text then ends inside
// it), and nothing after it.  Reads the course only; O(records), holding
// nothing.
MissingElement visitCourseRecords(const element* course, const std::function<void(const CourseRecord&)>& visit);

// The element whose value stands at byte `offset` of the record `r`: the
// window record holds the start screen's position after the course size,
// the start record the hole's after the plate's.  Null when that element is
// missing.
const element* recordElementAt(const CourseRecord& r, int offset);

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
