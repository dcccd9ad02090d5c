// Building courses for tests directly in a project.
#include "tests/support/course_builder.h"

#include "model/course_list.h"
#include "tests/support/editor_fixture.h"

namespace qxl {

// Course lists are built by linking new elements at the tail: buildCourse makes the base record
// and hands each further Rec to appendTo, and buildMinimalProject stores such lists in the
// project's courses.
element* appendTo(element* course, const Rec& record)
{
    element* e = newElement();
    e->id = record.id;
    // Values beyond ELEMENT_SLOTS are dropped.
    for (std::size_t i = 0; i < record.coords.size() && i < ELEMENT_SLOTS; i++) e->coords[i] = record.coords[i];
    lastElement(course)->pNext = e;
    return e;
}

element* buildCourse(int dx, int dy, const std::vector<Rec>& records)
{
    element* base = newElement();
    base->id = ID_BASE;
    base->coords[0] = static_cast<std::int16_t>(dx);
    base->coords[1] = static_cast<std::int16_t>(dy);
    for (const Rec& r : records) appendTo(base, r);
    return base;
}

void buildMinimalProject(Project& project, int count)
{
    // Runs over every course number, not just up to count: with count 2, courses 3 and up are set
    // to null.
    for (int n = 1; n <= MAX_COURSES; n++)
        project.setCourse(n, n <= count ? buildCourse(0, 0,
                                             {{ID_STARTPLATE, {0, 10, 30, 0, 0, 10, 10}},
                                              {ID_HOLE, {0, 0, 0, 80, 30}}})
                               : nullptr);
}

}  // namespace qxl
