// Making a course of the project the session's current one: its list, its
// size from the base record, and the zoom and position the view shows it
// in.  The document puts the cursor back with an undo step, and the
// commands that step between courses move it.
#pragma once

#include "editor/document/session.h"
#include "editor/views/course_view.h"
#include "model/element_move.h"
#include "model/project.h"
#include "toolkit/prompts.h"

namespace qxl {

// Sets s.zoom from the course size and the screen size, and puts the next
// wall's start in the middle of the course.
void setPXL(Session& s);
// Sets s.originX and s.originY for the current size and zoom (the course is
// centred).
void setWinPos(Session& s);
// Makes course s.course of `project` current: s.pBas and, when the
// course has a base record, the course size from it.  Returns whether it
// has one.  s.pBas is null for a course that does not exist.
bool enterCourse(Session& s, const Project& project);
// enterCourse, and when the course has a base record also the zoom and the
// view position from its size.  Returns whether it has a base record.
bool viewCourse(Session& s, const Project& project);

// The view of the session's current course as the session shows it, its
// selection included: what the course view and the element list draw.
CourseView courseView(const Session& s);

// The current course's size as the area everything on it keeps to: a point
// a prompt asks for, and the records a move or a paste shifts, may stand
// anywhere from 0 to the width, 0 to the height.  The prompts (toolkit) and
// the moves (model) each have their own type for it, and take this one.
struct CourseBounds {
    long width;
    long height;
    operator PromptBounds() const { return {static_cast<int>(width), static_cast<int>(height)}; }
    operator MoveBounds() const { return {width, height}; }
};
CourseBounds courseBounds(const Session& s);

}  // namespace qxl
