// Placing, changing and removing elements.
#pragma once

#include "editor/document/session.h"
#include "model/project.h"

namespace qxl {

// Place a new element after s.pCur (pEdit null) or change pEdit
// in place.
void placeStartPlate(Session& s, element* pEdit);
void placeHole(Session& s, element* pEdit);
void placeWall(Session& s, element* pEdit);
void placeSlope(Session& s, element* pEdit);
// Changes `e`, an element of the current course, with the editor of its
// kind: the command that places that kind, or for the base record the
// course-size dialog.  An element of an unknown kind is left alone.
void editElement(Session& s, element* e);
// "Ändra element": choose an element in the list and change it with the
// editor of its kind.
void changeElement(Session& s);
// "Ta bort element": choose an element after the base and remove it.
void removeElement(Session& s);

}  // namespace qxl
