// The courses of a project in readable English: size, zoom and every record.
#pragma once

#include <functional>
#include <string>

#include "model/element.h"
#include "model/project.h"
#include "model/slope.h"

namespace qxl {

// One line for record `e`, with its kind, its values as they stand and, for a
// wall, how its ends lie on `slope`, its course's slope (findSlope).
std::string describeRecord(const element* e, CourseSlope slope);

// The heading line of course `n` (size, zoom, number of records) and one
// numbered line per record, as the element list numbers them; the zoom is
// the one the editor shows the course at.  Course n must exist.
std::string describeCourse(const Project& project, int n);

// describeCourse one line at a time (without its line end), handed to `emit`
// as it is made, so that a course of a million records is never held as
// one text.
void listCourse(const Project& project, int n, const std::function<void(const std::string&)>& emit);

}  // namespace qxl
