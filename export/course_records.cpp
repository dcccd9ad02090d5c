// The records of one course in the export.
#include "export/course_records.h"

#include "export/end_points.h"
#include "export/source_text.h"
#include "export/wall_encoding.h"
#include "model/course_list.h"
#include "model/records.h"
#include "model/slope.h"

namespace qxl {

namespace {

// findID only reads the list.
const element* find(const element* course, int id)
{
    return findID(const_cast<element*>(course), id);
}

// ".DW\t" v "\n" and friends: one value line.
void putLine(std::string* text, const char* directive, long long value)
{
    putText(text, directive);
    putNumber(text, value);
    putText(text, "\n");
}

// Energy in tenths of a percent as two bytes, each digit string read as
// hexadecimal by the assembler, so 97.0 % becomes the packed BCD 97h, 0h.
// Division and remainder truncate toward zero, so STANDARD (-1) is 0h, -1h.
void putEnergy(std::string* text, int tenths)
{
    putText(text, ".DB\t");
    putNumber(text, tenths / 10);
    putText(text, "h, ");
    putNumber(text, tenths % 10);
    putText(text, "h\n");
}

// Type 0: course size as the excess over 94 x 62, and the start screen.
void writeWindow(std::string* text, const element* course)
{
    putText(text, "\n; Fönsterinställningar:\n.DB\t0\n.DB\t0\n");
    // Every course begins with its base record; a project file may lack it,
    // and then the size is written as 0, like a missing start screen.
    const element* base = find(course, ID_BASE);
    putLine(text, ".DW\t", base != nullptr ? baseExtraWidth(*base) : 0);
    putLine(text, ".DW\t", base != nullptr ? baseExtraHeight(*base) : 0);
    const element* screen = find(course, ID_STARTSCREEN);
    putLine(text, ".DW\t", screen != nullptr ? screenX(*screen) : 0);
    putLine(text, ".DW\t", screen != nullptr ? screenY(*screen) : 0);
    putText(text, ".DW\t0\n");
}

// Type 1.  The comment and type byte come before the checks, and the start
// plate's fields before the hole's check.
MissingElement writeStartAndHole(std::string* text, const element* course)
{
    putText(text, "\n; Starplatta och hål:\n.DB\t1\n");
    const element* plate = find(course, ID_STARTPLATE);
    if (plate == nullptr) return MissingElement::StartPlate;
    putLine(text, ".DB\t", plateDirection(*plate));
    putLine(text, ".DW\t", plateBallX(*plate));
    putLine(text, ".DW\t", plateBallY(*plate));
    const element* hole = find(course, ID_HOLE);
    if (hole == nullptr) return MissingElement::Hole;
    putLine(text, ".DW\t", holeX(*hole));
    putLine(text, ".DW\t", holeY(*hole));
    putLine(text, ".DB\t", plateSide1(*plate));
    putLine(text, ".DB\t", plateSide2(*plate));
    return MissingElement::None;
}

// Type 3.  A STANDARD setting is still written; only its flag bit tells
// the game to ignore it.
void writeSettings(std::string* text, const element* screen)
{
    putText(text, "\n; Baninställningar:\n.DB\t3\n");
    putText(text, ".DB\t00000");
    putText(text, screenAngle(*screen) != STANDARD ? "1" : "0");
    putText(text, screenBounce(*screen) != STANDARD ? "1" : "0");
    putText(text, screenRolling(*screen) != STANDARD ? "1" : "0");
    putText(text, "b\n");
    putEnergy(text, screenRolling(*screen));
    putEnergy(text, screenBounce(*screen));
    putLine(text, ".DW\t", screenAngle(*screen));
    putText(text, ".DW\t0, 0\n");
}

// One side wall of the slope along y = `y`, from x0 to x0 + length.
void writeSlopeWallAlongX(std::string* text, long y, long xFrom, long xTo)
{
    putText(text, "\n; Vägg runt backe:\n.DB\t5\n.DB\t0\n");
    putText(text, ".DW\t0\n");
    putLine(text, ".DW\t", y + WALL_FRAME_SHIFT);
    putLine(text, ".DW\t", xFrom + WALL_FRAME_SHIFT);
    putLine(text, ".DW\t", xTo + WALL_FRAME_SHIFT);
    putText(text, ".DW\t0\n");
}

// Type 4, then the walls on both sides and at the high end as type 5.  The
// low edge, at ground level, stays open.  The slope's own position is in
// course coordinates; its walls are in the wall frame.
void writeSlope(std::string* text, const element* slope)
{
    long x0 = slopeX(*slope), y0 = slopeY(*slope);
    long length = slopeLength(*slope), width = slopeWidth(*slope), height = slopeHeight(*slope);

    putText(text, "\n; Backe:\n.DB\t4\n.DB\t0\n");
    putLine(text, ".DW\t", x0);
    putLine(text, ".DW\t", y0);
    putLine(text, ".DB\t", length);
    putLine(text, ".DB\t", width);
    putLine(text, ".DB\t", height);
    putText(text, ".DB\t0, 0, 0\n");

    writeSlopeWallAlongX(text, y0, x0, x0 + length);
    writeSlopeWallAlongX(text, y0 + width, x0, x0 + length);

    putText(text, "\n; Vägg runt backe:\n.DB\t5\n.DB\t90\n");
    putLine(text, ".DW\t", x0 + length + WALL_FRAME_SHIFT);
    putText(text, ".DW\t0\n");
    putLine(text, ".DW\t", y0 + WALL_FRAME_SHIFT);
    putLine(text, ".DW\t", y0 + width + WALL_FRAME_SHIFT);
    putText(text, ".DW\t0\n");
}

// Type 2, or type 6 when the start end is on the slope, then the end-point
// records of its marked ends, end 1 first.  Walls with exactly one end on
// the slope were refused before writing, so the start end decides.  `slope`
// is the course's.
void writeWall(std::string* text, const element* wall, CourseSlope slope)
{
    WallLine w = encodeWall(wallX1(*wall), wallY1(*wall), wallX2(*wall), wallY2(*wall));
    int z1 = slopeHeightAt(w.sx, w.sy, slope);

    putText(text, z1 == -1 ? "\n; Vanlig vägg:\n.DB\t2\n" : "\n; Vägg i backe:\n.DB\t6\n");
    putLine(text, ".DB\t", w.angle);
    putLine(text, ".DW\t", w.X);
    putLine(text, ".DW\t", w.Y);
    putLine(text, ".DW\t", w.start);
    putLine(text, ".DW\t", w.end);
    if (z1 == -1) {
        putText(text, ".DW\t0\n");
    } else {
        putLine(text, ".DB\t", z1);
        putLine(text, ".DB\t", slopeHeightAt(w.fx, w.fy, slope));
    }

    if (wallEndPoint1(*wall) != 0) exportEndPt(text, w.angle, wallX1(*wall), wallY1(*wall), slope);
    if (wallEndPoint2(*wall) != 0) exportEndPt(text, w.angle, wallX2(*wall), wallY2(*wall), slope);
}

}  // namespace

bool hasSettings(const element* screen)
{
    return screen != nullptr &&
           (screenRolling(*screen) != STANDARD || screenBounce(*screen) != STANDARD || screenAngle(*screen) != STANDARD);
}

MissingElement writeCourseRecords(std::string* text, const element* course)
{
    writeWindow(text, course);
    MissingElement missing = writeStartAndHole(text, course);
    if (missing != MissingElement::None) return missing;

    const element* screen = find(course, ID_STARTSCREEN);
    if (hasSettings(screen)) writeSettings(text, screen);

    const element* slope = find(course, ID_SLOPE);
    if (slope != nullptr) writeSlope(text, slope);

    // Found once: a search per wall end made long courses quadratic.
    const CourseSlope courseSlope = findSlope(course);
    for (const element* e = course; e != nullptr; e = e->pNext)
        if (e->id == ID_WALL) writeWall(text, e, courseSlope);
    return MissingElement::None;
}

int courseRecordCount(const element* course)
{
    int count = 2;  // window, start plate and hole
    if (hasSettings(find(course, ID_STARTSCREEN))) count++;
    if (find(course, ID_SLOPE) != nullptr) count += 4;
    for (const element* e = course; e != nullptr; e = e->pNext) {
        if (e->id != ID_WALL) continue;
        count++;
        if (wallEndPoint1(*e) != 0) count++;
        if (wallEndPoint2(*e) != 0) count++;
    }
    return count;
}

}  // namespace qxl
