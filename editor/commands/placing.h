// Placing, changing and removing elements.
#pragma once

#include "editor/document/session.h"
#include "model/project.h"

namespace qxl {

// Place a new element at the end of the session's current course of
// `project` (pEdit null) or change pEdit, one of its records, in place.
void placeStartPlate(Session& s, Project& project, element* pEdit);
void placeHole(Session& s, Project& project, element* pEdit);
void placeWall(Session& s, Project& project, element* pEdit);
void placeSlope(Session& s, Project& project, element* pEdit);
// "Ändra element": choose an element in the list and change it with the
// editor of its kind (kind_table.h).
void changeElement(Session& s, Project& project);
// "Ta bort element": choose an element after the base and remove it.
void removeElement(Session& s, Project& project);

}  // namespace qxl
