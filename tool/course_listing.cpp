// English descriptions of course records, with every value as the record
// holds it, for the info subcommand.
#include "tool/course_listing.h"

#include <cstdlib>
#include <iterator>

#include "editor/editor_globals.h"
#include "model/course_table.h"
#include "tool/current_course.h"
#include "model/wall_kind.h"

namespace {

constexpr const char* DIRECTIONS[] = {"right, 0°", "up, 90°", "left, 180°", "down, 270°"};
static_assert(std::size(DIRECTIONS) == 4, "one name per quarter turn");

// The start-screen settings use -1 for their standard values.
constexpr int STANDARD = -1;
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

std::string startPlate(const std::int16_t* c)
{
    std::string dir = c[0] >= 0 && c[0] <= 3 ? DIRECTIONS[c[0]] : "not a direction of play";
    return "start plate: ball at " + point(c[1], c[2]) + ", direction " + std::to_string(c[0]) + " (" + dir +
           "), side 1 " + std::to_string(c[5]) + ", side 2 " + std::to_string(c[6]);
}

std::string wall(const element* e, CourseSlope slope)
{
    const std::int16_t* c = e->coords;
    WallKind kind = classifyWall(e, slope);
    std::string text = "wall " + point(c[0], c[1]) + " to " + point(c[2], c[3]);
    if (kind == WallKind::InSlope) text += ", on the slope";
    if (kind == WallKind::Invalid) text += ", INVALID: exactly one end on the slope";
    if (c[4] != 0 && c[5] != 0) text += ", free end points at both ends";
    else if (c[4] != 0) text += ", free end point at end 1";
    else if (c[5] != 0) text += ", free end point at end 2";
    return text;
}

std::string startScreen(const std::int16_t* c)
{
    std::string angle = c[4] == STANDARD ? "chosen automatically (standard)" : std::to_string(c[4]) + "°";
    return "start screen at " + point(c[0], c[1]) + ", rolling energy " + energy(c[2], STANDARD_ROLLING) +
           ", bounce energy " + energy(c[3], STANDARD_BOUNCE) + ", ball angle " + angle;
}

std::string unknown(const element* e)
{
    std::string text = "unknown kind " + std::to_string(e->id) + ", slots";
    for (int i = 0; i < ELEMENT_SLOTS; i++) text += (i == 0 ? " " : ", ") + std::to_string(e->coords[i]);
    return text + " (the editor does not draw or export it)";
}

}  // namespace

std::string describeRecord(const element* e, CourseSlope slope)
{
    const std::int16_t* c = e->coords;
    switch (e->id) {
    case ID_BASE:
        return "course size " + std::to_string(c[0] + MIN_BAN_X) + " x " + std::to_string(c[1] + MIN_BAN_Y);
    case ID_STARTPLATE:
        return startPlate(c);
    case ID_HOLE:
        return "hole at " + point(c[3], c[4]);
    case ID_WALL:
        return wall(e, slope);
    case ID_SLOPE:
        return "slope from " + point(c[0], c[1]) + ", length " + std::to_string(c[2]) + ", width " +
               std::to_string(c[3]) + ", height " + std::to_string(c[4]);
    case ID_STARTSCREEN:
        return startScreen(c);
    default:
        return unknown(e);
    }
}

std::string describeCourse(int n)
{
    element* course = pLevels[n - 1];
    std::string text = "Course " + std::to_string(n) + ": ";
    int records = countElements(course);
    if (enterCourse(n))
        text += std::to_string(banX) + " x " + std::to_string(banY) + " units, zoom " + std::to_string(PXL) + "x, ";
    else
        text += "no base record (the editor asks for a new size when it enters the course), ";
    text += std::to_string(records) + (records == 1 ? " record\n" : " records\n");
    const CourseSlope slope = findSlope(course);
    int k = 1;
    for (const element* e = course; e != nullptr; e = e->pNext)
        text += "  " + std::to_string(k++) + ". " + describeRecord(e, slope) + "\n";
    return text;
}
