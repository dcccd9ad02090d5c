// Placing, changing and removing elements (command codes 0-3, 10, 11).
#pragma once

#include "editor/session.h"
#include "model/project.h"

namespace qxl {

// Codes 0-3: place a new element after s.pCur (pEdit null) or change pEdit
// in place.
void placeStartPlate(Session& s, element* pEdit);
void placeHole(Session& s, element* pEdit);
void placeWall(Session& s, element* pEdit);
void placeSlope(Session& s, element* pEdit);
// Code 10: choose a record in the list and change it.
void changeElement(Session& s, Project& project);
// Code 11: choose a record after the base and remove it.
void removeElement(Session& s);

}  // namespace qxl
