// The records of one course in the export: each kind's records, one row per
// kind in the order the export writes them.
#include "export/course_records.h"

#include "export/end_points.h"
#include "export/source_text.h"
#include "export/wall_encoding.h"
#include "model/kind_rows.h"
#include "model/records.h"
#include "model/slope.h"

namespace qxl {

namespace {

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
void writeWindow(std::string* text, const element* base, const element* screen)
{
    putText(text, "\n; Fönsterinställningar:\n.DB\t0\n.DB\t0\n");
    // Every course begins with its base record; a project file may lack it,
    // and then the size is written as 0, like a missing start screen.
    putLine(text, ".DW\t", base != nullptr ? baseExtraWidth(*base) : 0);
    putLine(text, ".DW\t", base != nullptr ? baseExtraHeight(*base) : 0);
    putLine(text, ".DW\t", screen != nullptr ? screenX(*screen) : 0);
    putLine(text, ".DW\t", screen != nullptr ? screenY(*screen) : 0);
    putText(text, ".DW\t0\n");
}

// Type 1.  The comment and type byte come before the checks, and the start
// plate's fields before the hole's check.
MissingElement writeStartAndHole(std::string* text, const element* plate, const element* hole)
{
    putText(text, "\n; Starplatta och hål:\n.DB\t1\n");
    if (plate == nullptr) return MissingElement::StartPlate;
    putLine(text, ".DB\t", plateDirection(*plate));
    putLine(text, ".DW\t", plateBallX(*plate));
    putLine(text, ".DW\t", plateBallY(*plate));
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

// Type 4.  The slope's own position is in course coordinates.
void writeSlope(std::string* text, const element* slope)
{
    putText(text, "\n; Backe:\n.DB\t4\n.DB\t0\n");
    putLine(text, ".DW\t", slopeX(*slope));
    putLine(text, ".DW\t", slopeY(*slope));
    putLine(text, ".DB\t", slopeLength(*slope));
    putLine(text, ".DB\t", slopeWidth(*slope));
    putLine(text, ".DB\t", slopeHeight(*slope));
    putText(text, ".DB\t0, 0, 0\n");
}

// The walls on both sides (parts 0 and 1) and at the high end (part 2) as
// type 5, in the wall frame.  The low edge, at ground level, stays open.
void writeSlopeWall(std::string* text, const element* slope, int part)
{
    long x0 = slopeX(*slope), y0 = slopeY(*slope);
    long length = slopeLength(*slope), width = slopeWidth(*slope);
    if (part < 2) {
        writeSlopeWallAlongX(text, part == 0 ? y0 : y0 + width, x0, x0 + length);
        return;
    }
    putText(text, "\n; Vägg runt backe:\n.DB\t5\n.DB\t90\n");
    putLine(text, ".DW\t", x0 + length + WALL_FRAME_SHIFT);
    putText(text, ".DW\t0\n");
    putLine(text, ".DW\t", y0 + WALL_FRAME_SHIFT);
    putLine(text, ".DW\t", y0 + width + WALL_FRAME_SHIFT);
    putText(text, ".DW\t0\n");
}

// Type 2, or type 6 when the start end is on the slope; its marked ends
// follow as records of their own (writeEndPoint).  Walls with exactly one end on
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

}

// The end-point record of end `end` (1 or 2) of `wall`, at the wall's angle.
void writeEndPoint(std::string* text, const element* wall, int end, CourseSlope slope)
{
    WallLine w = encodeWall(wallX1(*wall), wallY1(*wall), wallX2(*wall), wallY2(*wall));
    if (end == 1) exportEndPt(text, w.angle, wallX1(*wall), wallY1(*wall), slope);
    else exportEndPt(text, w.angle, wallX2(*wall), wallY2(*wall), slope);
}

}  // namespace

bool hasSettings(const element* screen)
{
    return screen != nullptr &&
           (screenRolling(*screen) != STANDARD || screenBounce(*screen) != STANDARD || screenAngle(*screen) != STANDARD);
}

namespace {

using RecordVisit = std::function<void(const CourseRecord&)>;

// The first record of each kind in a course, as findID finds it, found in
// one walk of the list.
struct KindFirsts {
    const element* of[ELEMENT_KIND_COUNT] = {};
    const element* first(int id) const { return of[kindIndex(id)]; }
};

KindFirsts firstsOf(const element* course)
{
    KindFirsts f;
    for (const element* e = course; e != nullptr; e = e->pNext) {
        const int i = kindIndex(e->id);
        if (i >= 0 && f.of[i] == nullptr) f.of[i] = e;
    }
    return f;
}

// Each kind's records, given one element of it (null: the course has none).
void baseRecords(const element* base, const KindFirsts& c, const RecordVisit& visit)
{
    visit({RecordKind::Window, base, 0, c.first(ID_STARTSCREEN)});
}
void plateRecords(const element* plate, const KindFirsts& c, const RecordVisit& visit)
{
    visit({RecordKind::StartAndHole, plate, 0, c.first(ID_HOLE)});
}
// The hole has no record of its own: its place is in the start record.
void holeRecords(const element*, const KindFirsts&, const RecordVisit&) {}
void screenRecords(const element* screen, const KindFirsts&, const RecordVisit& visit)
{
    if (hasSettings(screen)) visit({RecordKind::Settings, screen});
}
void slopeRecords(const element* slope, const KindFirsts&, const RecordVisit& visit)
{
    if (slope == nullptr) return;
    visit({RecordKind::Slope, slope});
    for (int side = 0; side < 3; side++) visit({RecordKind::SlopeWall, slope, side});
}
void wallRecords(const element* wall, const KindFirsts&, const RecordVisit& visit)
{
    visit({RecordKind::Wall, wall});
    if (wallEndPoint1(*wall) != 0) visit({RecordKind::EndPoint, wall, 1});
    if (wallEndPoint2(*wall) != 0) visit({RecordKind::EndPoint, wall, 2});
}

// What a kind gives the export, one row per kind, in the order the export
// writes the kinds.
struct KindRecords {
    std::int16_t id;
    // Every element of the kind gives its records, in list order; otherwise
    // the course's first alone, asked also when the course has none.
    bool each;
    void (*records)(const element* e, const KindFirsts& course, const RecordVisit& visit);
    // Without one of the kind the course is not written past this row:
    // what is missing then.  None when the kind may be absent.
    MissingElement required;
};

constexpr KindRecords KIND_RECORDS[] = {
    {ID_BASE, false, baseRecords, MissingElement::None},
    {ID_STARTPLATE, false, plateRecords, MissingElement::StartPlate},
    {ID_HOLE, false, holeRecords, MissingElement::Hole},
    {ID_STARTSCREEN, false, screenRecords, MissingElement::None},
    {ID_SLOPE, false, slopeRecords, MissingElement::None},
    {ID_WALL, true, wallRecords, MissingElement::None},
};
static_assert(oneRowPerKind(KIND_RECORDS), "the records of every kind, each kind once");

// The one order of the records.  With `complete` the course counts as having
// what a row requires (courseRecordCount's question); otherwise the walk
// stops after the first row whose kind the course lacks.
MissingElement visitRecords(const element* course, bool complete, const RecordVisit& visit)
{
    const KindFirsts firsts = firstsOf(course);
    for (const KindRecords& row : KIND_RECORDS) {
        if (row.each) {
            for (const element* e = course; e != nullptr; e = e->pNext)
                if (e->id == row.id) row.records(e, firsts, visit);
        } else {
            row.records(firsts.first(row.id), firsts, visit);
        }
        if (!complete && row.required != MissingElement::None && firsts.first(row.id) == nullptr) return row.required;
    }
    return MissingElement::None;
}

}  // namespace

MissingElement visitCourseRecords(const element* course, const std::function<void(const CourseRecord&)>& visit)
{
    return visitRecords(course, false, visit);
}

const element* recordElementAt(const CourseRecord& r, int offset)
{
    // Window: type, unused byte, width and height (bytes 2 to 5), then the
    // start screen's x and y (6 to 9).  Start: the plate's direction and
    // ball (1 to 5), the hole (6 to 9), the plate's sides (10, 11).
    constexpr int SECOND_ELEMENT_FROM = 6, SECOND_ELEMENT_TO = 9;
    const bool second = offset >= SECOND_ELEMENT_FROM && offset <= SECOND_ELEMENT_TO;
    if ((r.kind == RecordKind::Window || r.kind == RecordKind::StartAndHole) && second) return r.also;
    return r.from;
}

MissingElement writeCourseRecords(std::string* text, const element* course)
{
    // Found once: a search per wall end made long courses quadratic.
    const CourseSlope courseSlope = findSlope(course);
    MissingElement missing = MissingElement::None;
    visitCourseRecords(course, [&](const CourseRecord& r) {
        switch (r.kind) {
        case RecordKind::Window: writeWindow(text, r.from, r.also); break;
        case RecordKind::StartAndHole: missing = writeStartAndHole(text, r.from, r.also); break;
        case RecordKind::Settings: writeSettings(text, r.from); break;
        case RecordKind::Slope: writeSlope(text, r.from); break;
        case RecordKind::SlopeWall: writeSlopeWall(text, r.from, r.part); break;
        case RecordKind::Wall: writeWall(text, r.from, courseSlope); break;
        case RecordKind::EndPoint: writeEndPoint(text, r.from, r.part, courseSlope); break;
        }
    });
    return missing;
}

int courseRecordCount(const element* course)
{
    int count = 0;
    visitRecords(course, true, [&count](const CourseRecord&) { count++; });
    return count;
}

}  // namespace qxl
