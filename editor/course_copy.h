// "Kopiera bana": the current course copied, records and all, to the next
// course number, so that a project of 18 courses can grow from one.
#pragma once

#include "model/element.h"

// Code 16.  Copies the current course to course `level` + 1 (nothing happens
// on course 18).  When that course exists the user is asked "Bana %i finns
// redan, vill du skriva över? (J/N)"; N or Esc leave everything as it was.
// Otherwise the copy replaces it (or creates it) and becomes current, with
// its view.
void copyCourseCommand();

// Returns a new list with the same records, in the same order, as the list
// from `ptr` (null for null).  The caller owns it.
element* copyList(const element* ptr);
