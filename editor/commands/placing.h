// Placing, changing and removing elements.
#pragma once

#include <cstdint>

#include "editor/document/session.h"
#include "model/project.h"

namespace qxl {

// Place a new element at the end of the session's current course of
// `project` (pEdit null) or change pEdit, one of its records, in place.
void placeStartPlate(Session& s, Project& project, element* pEdit);
void placeHole(Session& s, Project& project, element* pEdit);
void placeWall(Session& s, Project& project, element* pEdit);
void placeSlope(Session& s, Project& project, element* pEdit);
// A placing command of menu 1 as its item and its key run it: a new element
// of kind `id` (ID_STARTPLATE, ID_HOLE, ID_WALL or ID_SLOPE), or, for a kind
// a course holds at most one of, the one the course already has changed in
// place, as "Ändra element" changes it (the menu offers such an item only
// while the course has none; its key then changes the one it has).
void placeOrChange(Session& s, Project& project, std::int16_t id);
// Changes `e`, an element of the current course, with the editor of its
// kind: the command that places that kind, or for the base record the
// course-size dialog.  An element of an unknown kind is left alone.
void editElement(Session& s, Project& project, element* e);
// "Ändra element": choose an element in the list and change it with the
// editor of its kind.
void changeElement(Session& s, Project& project);
// "Ta bort element": choose an element after the base and remove it.
void removeElement(Session& s, Project& project);

}  // namespace qxl
