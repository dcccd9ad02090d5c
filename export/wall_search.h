// Finding a wall's two end points from its record.  A record keeps only the
// wall's rounded angle, where its line crosses an axis and two rounded
// distances along it, so the ends are searched for: integer points whose
// encoding by the export's own wall_encoding gives exactly the record (and,
// on the slope, the same heights), together with the end-point records that
// may follow it.
#pragma once

#include "export/data_records.h"
#include "model/slope.h"

namespace qxl {

struct FoundWall {
    long x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // end 1 and end 2, course coordinates
    bool endPoint1 = false, endPoint2 = false;
    int endPointRecords = 0;  // how many of the records after the wall are its end points (0..2)
    bool reproduced = false;  // the ends (and those end points) encode to the records
    bool searched = false;    // the ideal points did not reproduce them
    int distance = 0;         // the farther chosen end's distance from its ideal point, per axis
};

// The ends of the wall record `wall` (type 2, 6, or 5 for a wall around the
// slope kept as a wall, whose type and last field are then not compared) on
// the course whose slope is `slope`.  `next1` and `next2` are the records
// that follow it in the course (null where there are none); those that are
// the end-point records of its ends become its end-point flags, end 1's
// first.  The ideal points along the rounded direction are tried first,
// then every candidate near them; among the candidates that reproduce the
// records, those that take in more end-point records, then those nearer the
// ideal line, are preferred.  When none reproduces the wall, the ideal
// points are taken with reproduced false, and end-point records that have
// the shape of this wall's are taken as its end points.
FoundWall findWallEnds(const DataRecord& wall, const DataRecord* next1, const DataRecord* next2, CourseSlope slope);

}  // namespace qxl
