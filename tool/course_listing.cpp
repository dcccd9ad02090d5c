// English descriptions of course records, with every value as the record
// holds it, for the info subcommand.
#include "tool/course_listing.h"

#include <cstdlib>
#include <iterator>

#include "editor/views/view_place.h"
#include "model/course_list.h"
#include "model/records.h"
#include "model/wall_kind.h"

namespace qxl {

namespace {

constexpr const char* DIRECTIONS[] = {"right, 0°", "up, 90°", "left, 180°", "down, 270°"};
static_assert(std::size(DIRECTIONS) == 4, "one name per quarter turn");

constexpr const char* STANDARD_ROLLING = "97.0 %";
constexpr const char* STANDARD_BOUNCE = "85.0 %";

std::string point(long x, long y)
{
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Tenths of a percent as "97.5 %", with the sign in front for file values
// below zero.
std::string tenths(int v)
{
    std::string sign = v < 0 ? "-" : "";
    int a = std::abs(v);
    return sign + std::to_string(a / 10) + "." + std::to_string(a % 10) + " %";
}

std::string energy(int v, const char* standard)
{
    return v == STANDARD ? std::string(standard) + " (standard)" : tenths(v);
}

std::string startPlate(const element& e)
{
    int direction = plateDirection(e);
    std::string dir = direction >= 0 && direction <= 3 ? DIRECTIONS[direction] : "not a direction of play";
    return "start plate: ball at " + point(plateBallX(e), plateBallY(e)) + ", direction " + std::to_string(direction) +
           " (" + dir + "), side 1 " + std::to_string(plateSide1(e)) + ", side 2 " + std::to_string(plateSide2(e));
}

std::string wall(const element* e, CourseSlope slope)
{
    WallKind kind = classifyWall(e, slope);
    std::string text = "wall " + point(wallX1(*e), wallY1(*e)) + " to " + point(wallX2(*e), wallY2(*e));
    if (kind == WallKind::InSlope) text += ", on the slope";
    if (kind == WallKind::Invalid) text += ", INVALID: exactly one end on the slope";
    bool free1 = wallEndPoint1(*e) != 0, free2 = wallEndPoint2(*e) != 0;
    if (free1 && free2) text += ", free end points at both ends";
    else if (free1) text += ", free end point at end 1";
    else if (free2) text += ", free end point at end 2";
    return text;
}

std::string startScreen(const element& e)
{
    int a = screenAngle(e);
    std::string angle = a == STANDARD ? "chosen automatically (standard)" : std::to_string(a) + "°";
    return "start screen at " + point(screenX(e), screenY(e)) + ", rolling energy " +
           energy(screenRolling(e), STANDARD_ROLLING) + ", bounce energy " + energy(screenBounce(e), STANDARD_BOUNCE) +
           ", ball angle " + angle;
}

std::string unknown(const element* e)
{
    std::string text = "unknown kind " + std::to_string(e->id) + ", slots";
    for (int i = 0; i < ELEMENT_SLOTS; i++) text += (i == 0 ? " " : ", ") + std::to_string(e->coords[i]);
    return text + " (the editor does not draw or export it)";
}

std::string baseEntry(const element* e, CourseSlope)
{
    return "course size " + std::to_string(baseWidth(*e)) + " x " + std::to_string(baseHeight(*e));
}

std::string holeEntry(const element* e, CourseSlope)
{
    return "hole at " + point(holeX(*e), holeY(*e));
}

std::string slopeEntry(const element* e, CourseSlope)
{
    return "slope from " + point(slopeX(*e), slopeY(*e)) + ", length " + std::to_string(slopeLength(*e)) +
           ", width " + std::to_string(slopeWidth(*e)) + ", height " + std::to_string(slopeHeight(*e));
}

std::string plateEntry(const element* e, CourseSlope) { return startPlate(*e); }
std::string screenEntry(const element* e, CourseSlope) { return startScreen(*e); }

// Each kind's listing entry, one row per kind.
struct KindListing {
    std::int16_t id;
    std::string (*describe)(const element* e, CourseSlope slope);
};

constexpr KindListing KIND_LISTINGS[] = {
    {ID_BASE, baseEntry}, {ID_STARTPLATE, plateEntry}, {ID_HOLE, holeEntry},
    {ID_WALL, wall},      {ID_SLOPE, slopeEntry},      {ID_STARTSCREEN, screenEntry},
};
static_assert(sizeof KIND_LISTINGS / sizeof KIND_LISTINGS[0] == ELEMENT_KIND_COUNT, "an entry for every kind");

}  // namespace

std::string describeRecord(const element* e, CourseSlope slope)
{
    for (const KindListing& k : KIND_LISTINGS)
        if (k.id == e->id) return k.describe(e, slope);
    return unknown(e);
}

void listCourse(const Project& project, int n, const std::function<void(const std::string&)>& emit)
{
    const element* course = project.course(n);
    std::string heading = "Course " + std::to_string(n) + ": ";
    int records = countElements(course);
    CourseView view;
    if (courseViewOf(project, n, &view))
        heading += std::to_string(view.courseWidth) + " x " + std::to_string(view.courseHeight) + " units, zoom " +
                   std::to_string(view.zoom) + "x, ";
    else
        heading += "no base record (the editor asks for a new size when it enters the course), ";
    emit(heading + std::to_string(records) + (records == 1 ? " record" : " records"));
    const CourseSlope slope = findSlope(course);
    int k = 1;
    for (const element* e = course; e != nullptr; e = e->pNext)
        emit("  " + std::to_string(k++) + ". " + describeRecord(e, slope));
}

std::string describeCourse(const Project& project, int n)
{
    std::string text;
    listCourse(project, n, [&text](const std::string& line) { text += line + "\n"; });
    return text;
}

}  // namespace qxl
