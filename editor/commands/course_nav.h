// Course-wide steps of the session: zoom and position of the view, new
// courses and moving between courses.
#pragma once

#include <functional>

#include "editor/views/course_view.h"
#include "editor/views/view_place.h"
#include "editor/document/document.h"
#include "editor/document/session.h"
#include "model/project.h"
#include "toolkit/prompts.h"

namespace qxl {

// Sets s.zoom from the course size and the screen size, and puts the next
// wall's start in the middle of the course.
void setPXL(Session& s);
// Sets s.originX and s.originY for the current size and zoom (the course is
// centred).
void setWinPos(Session& s);
// The current course's size as the area a point prompt keeps to: a point
// may stand anywhere from 0 to the width, 0 to the height.
PromptBounds courseBounds(const Session& s);
// Asks the size of the current course (no cancel) and makes s.pBas its only
// record, releasing any others.
void askCourseSize(Session& s);
// The same with `hooks` for its two number fields: a key hooks.leave takes
// ends the question at once, the course and the session's size as they
// were, and it returns false; so does an Esc for which leave() is true (other
// Escs are passed over).  True when the size was given.
bool askCourseSize(Session& s, const EventHooks& hooks, const std::function<bool()>& leave = nullptr);
// "Föregående bana", "Nästa bana": step to the previous or next course, creating it (and
// asking its size) when it does not exist yet.
void previousCourse(Session& s, Project& project);
void nextCourse(Session& s, Project& project);
// Start-up: creates course 1 and asks its size.
void startFirstCourse(Session& s, Project& project);
// startFirstCourse whose question something else can end: an Esc in either
// field for which leave() is true (the web page's upload gives one) leaves
// the question at once and false is returned; whatever leave() did to the
// project stands, and the session's size fields are untouched.  Other Escs
// are passed over, as in startFirstCourse.  True when a size was given.
bool startFirstCourseUnless(Session& s, Project& project, const std::function<bool()>& leave);
// Makes course s.course of `project` current: s.pBas, s.pCur and, when the
// course has a base record, the course size from it.  Returns whether it
// has one.  s.pBas is null for a course that does not exist.
bool enterCourse(Session& s, const Project& project);
// enterCourse, and when the course has a base record also the zoom and the
// view position from its size.  Returns whether it has a base record.
bool viewCourse(Session& s, const Project& project);
// Makes course s.course current as stepping to it does: a course that does
// not exist yet is created and one without a base record gets a new size,
// both asked with askCourseSize.
void showCourse(Session& s, Project& project);

}  // namespace qxl
