// Placing, changing and removing elements.  (Not built yet.)
#include "editor/placing.h"

void placeStartPlate(element*) {}
void placeHole(element*) {}
void placeWall(element*) {}
void placeSlope(element*) {}
void changeElement() {}
void removeElement() {}
