// Placing, changing and removing elements (command codes 0-3, 10, 11).
#pragma once

#include "model/element.h"

namespace qxl {

// Codes 0-3: place a new element (pEdit null) or change pEdit in place.
void placeStartPlate(element* pEdit);
void placeHole(element* pEdit);
void placeWall(element* pEdit);
void placeSlope(element* pEdit);
// Code 10: choose a record in the list and change it.
void changeElement();
// Code 11: choose a record after the base and remove it.
void removeElement();

}  // namespace qxl
