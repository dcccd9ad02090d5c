// English descriptions of course records, with every value as the record
// holds it, for the info subcommand: each kind's entry from its row
// (tool_kinds), a kind no course of ours holds with its slots.
#include "tool/course_listing.h"

#include "editor/views/view_place.h"
#include "model/course_list.h"
#include "tool/tool_kinds.h"

namespace qxl {

namespace {

std::string unknown(const element* e)
{
    // Prints the raw id and each slot in order, so a record with no description of its own still
    // shows its full contents.
    std::string text = "unknown kind " + std::to_string(e->id) + ", slots";
    for (int i = 0; i < ELEMENT_SLOTS; i++) text += (i == 0 ? " " : ", ") + std::to_string(e->coords[i]);
    return text + " (the editor does not draw or export it)";
}

}  // namespace

std::string describeRecord(const element* e, CourseSlope slope)
{
    if (const ToolKind* kind = toolKindOfId(e->id)) return kind->listing(*e, slope);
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
    // Capturing text by reference works because listCourse calls emit only while it runs. Each
    // line gets a line break, the last included: two records give three lines.
    listCourse(project, n, [&text](const std::string& line) { text += line + "\n"; });
    return text;
}

}  // namespace qxl
