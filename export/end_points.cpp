// The end-point records of free wall ends.
#include "export/end_points.h"

#include "export/source_text.h"
#include "export/wall_encoding.h"
#include "model/slope.h"

namespace qxl {

// Turns a point into one 12-byte assembler record, the slope lookup deciding both its type byte
// and its last two bytes; the overload taking pLev finds the slope, then delegates.
void exportEndPt(std::string* text, int angle, long x, long y, const element* pLev)
{
    exportEndPt(text, angle, x, y, findSlope(pLev));
}

void exportEndPt(std::string* text, int angle, long x, long y, CourseSlope slope)
{
    EndPointLine e = encodeEndPoint(angle, x, y);
    int z = slopeHeightAt(x, y, slope);

    // Only -1 means off the slope; a height of 0 still gives type 6.
    putText(text, z == -1 ? "\n; Vanlig vägg - ändpunkt:\n.DB\t2\n" : "\n; Vägg i backe - ändpunkt:\n.DB\t6\n");
    putText(text, ".DB\t");
    putNumber(text, e.p);
    putText(text, "\n.DW\t");
    putNumber(text, e.fX);
    putText(text, "\n.DW\t");
    putNumber(text, e.fY);
    // Zero length: the distance is both ends.
    putText(text, "\n.DW\t");
    putNumber(text, e.start);
    putText(text, ", ");
    putNumber(text, e.start);
    putText(text, "\n");
    // Either branch fills two bytes, keeping the record at 2 + 4 + 4 + 2 = 12, the size the
    // course's count divides by.
    if (z == -1) {
        putText(text, ".DW\t0\n");
    } else {
        putText(text, ".DB\t");
        putNumber(text, z);
        putText(text, ", ");
        putNumber(text, z);
        putText(text, "\n");
    }
}

}  // namespace qxl
