// The project in memory: the course table, the current-course state and the
// list operations every command shares.  Globals are defined in
// course_table.cpp.
#pragma once

#include <cstdint>

#include "model/element.h"

namespace qxl {

constexpr int MAX_LEVELS = 18;

extern element* pLevels[MAX_LEVELS];  // head of course k+1, or null
extern int level;                     // current course, 1..18
extern element* pBas;                 // first record of the current course
extern element* pCur;                 // last record of the current course
extern element* pTemp;                // record the running command works on
extern int banX, banY;                // size of the current course (wide: files may hold any base values)
extern int lineX, lineY;              // where the next new wall starts

// Returns the first record of kind `ID` in the list from `ptr`, or null when
// there is none or `ptr` is null.
element* findID(element* ptr, int ID);

// Returns the no-th record of the list from `ptr` (ptr itself is record 1;
// no <= 1 gives ptr).  Returns null when the list is shorter; a null `ptr`
// gives null.
element* findNo(element* ptr, int no);

// Allocates one record with zeroed slots and a null link.  The caller owns
// it until it is linked into a course.
element* newElement();

// Releases every record of the list from `ptr`.
void freeList(element* ptr);

// Appends a fresh record of kind `id` after pCur, makes it pCur and pTemp,
// and returns it.  Slots are zero; the caller sets the kind's defaults.
element* appendElement(std::int16_t id);

// Returns the last record of the list from `ptr` (null for null).
element* lastElement(element* ptr);

// Makes course `level` current: pBas from the table, pCur its last record.
// banX and banY are set from the base record when the course has one;
// returns whether it has.
bool enterLevel();

// Releases every course and empties the table.
void freeAllLevels();

// Number of records in the list from `ptr`.
int countElements(const element* ptr);

}  // namespace qxl
