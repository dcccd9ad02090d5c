// Whole-course operations over the project's places.
#include "model/course_order.h"

#include "model/course_list.h"

namespace qxl {

int firstMissingCourse(const Project& project)
{
    for (int n = 1; n <= MAX_COURSES; n++)
        if (project.course(n) == nullptr) return n;
    return 0;
}

bool swapCourses(Project& project, int a, int b)
{
    if (project.course(a) == nullptr || project.course(b) == nullptr) return false;
    // Tested after the existence check, so swapping a missing course with itself still returns
    // false.
    if (a == b) return true;
    element* first = project.takeCourse(a);
    project.setCourse(a, project.takeCourse(b));
    project.setCourse(b, first);
    return true;
}

bool removeCourse(Project& project, int n)
{
    if (project.course(n) == nullptr) return false;
    int others = 0;
    for (int k = 1; k <= MAX_COURSES; k++)
        if (k != n && project.course(k) != nullptr) others++;
    if (others == 0) return false;
    project.setCourse(n, nullptr);
    // Moves the courses up one by one from the gap: with courses 1 to 4 and n = 2, course 3 goes
    // to place 2 and course 4 to place 3. The loop stops at k = MAX_COURSES - 1, so k + 1 stays a
    // valid place.
    for (int k = n; k < MAX_COURSES; k++) project.setCourse(k, project.takeCourse(k + 1));
    return true;
}

int pastePlace(const Project& project, int n)
{
    if (project.course(n) != nullptr) return n;
    return firstMissingCourse(project);
}

// A place past the end falls back to the first gap: with courses 1 to 4, pasting onto 7 fills
// place 5 and returns 5.
int pasteCourse(Project& project, int n, const element* course)
{
    int place = pastePlace(project, n);
    if (course == nullptr || place == 0) return 0;
    project.setCourse(place, copyList(course));
    return place;
}

}  // namespace qxl
