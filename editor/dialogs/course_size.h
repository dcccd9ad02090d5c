// The size question of a course: a new course (the first one, one reached
// for the first time, or one whose file gave it no base record) is made with
// its base record and its size asked, and the session's zoom and view
// position follow from the size.
#pragma once

#include <functional>

#include "editor/document/course_cursor.h"
#include "editor/document/document.h"
#include "editor/document/session.h"
#include "model/project.h"
#include "toolkit/prompts.h"

namespace qxl {

// Asks the size of the current course of `project` (which must exist; no
// cancel) and makes its base record its only record, releasing any others.
void askCourseSize(Session& s, Project& project);
// The same with `hooks` for its two number fields: a key hooks.leave takes
// ends the question at once, the course and the session's size as they
// were, and it returns false; so does an Esc for which leave() is true (other
// Escs are passed over).  True when the size was given.
bool askCourseSize(Session& s, Project& project, const EventHooks& hooks,
                   const std::function<bool()>& leave = nullptr);
// Start-up: creates course 1 and asks its size.
void startFirstCourse(Session& s, Project& project);
// startFirstCourse whose question something else can end: an Esc in either
// field for which leave() is true (the web page's upload gives one) leaves
// the question at once and false is returned; whatever leave() did to the
// project stands, and the session's size fields are untouched.  Other Escs
// are passed over, as in startFirstCourse.  True when a size was given.
bool startFirstCourseUnless(Session& s, Project& project, const std::function<bool()>& leave);
// Makes course s.course current as stepping to it does: a course that does
// not exist yet is created and one without a base record gets a new size,
// both asked with askCourseSize.
void showCourse(Session& s, Project& project);

}  // namespace qxl
