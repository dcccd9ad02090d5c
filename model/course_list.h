// The list operations over one course: a course is a singly linked list of
// records, its base record first.  They only walk and relink lists; which
// list is current is the editor's business.
#pragma once

#include <cstdint>
#include <vector>

#include "model/element.h"

namespace qxl {

// Returns the first record of kind `ID` in the list from `ptr`, or null when
// there is none or `ptr` is null.
element* findID(element* ptr, int ID);
const element* findID(const element* ptr, int ID);

// Returns the no-th record of the list from `ptr` (ptr itself is record 1;
// no <= 1 gives ptr).  Returns null when the list is shorter; a null `ptr`
// gives null.
element* findNo(element* ptr, int no);
const element* findNo(const element* ptr, int no);

// Allocates one record with zeroed slots and a null link.  The caller owns
// it until it is linked into a course.
element* newElement();

// Releases every record of the list from `ptr`.
void freeList(element* ptr);

// Links a fresh record of kind `id` with zero slots after `last` (the last
// record of a list, never null) and returns it; the list owns it.  The
// caller sets the kind's defaults.
element* appendElement(element* last, std::int16_t id);

// Unlinks the record after `prev` and releases it.  Returns false, changing
// nothing, when `prev` is null or the last record.
bool removeAfter(element* prev);

// Returns the last record of the list from `ptr` (null for null).
element* lastElement(element* ptr);
const element* lastElement(const element* ptr);

// Number of records in the list from `ptr`.
int countElements(const element* ptr);

// A copy of the list from `ptr` with every record allocated anew (null for
// null); the caller owns it.
element* copyList(const element* ptr);

// Whether the two lists hold the same records, id and slots, in the same
// order.  Links compare only as "there is a next record".
bool sameList(const element* a, const element* b);

}  // namespace qxl

namespace qxl {

// Releases the records at `positions` (1-based in the list from `course`,
// any order, repeats passed over) except the base record, in one walk of
// the list.  Returns how many were released; positions out of the list are
// passed over.
int removePositions(element* course, const std::vector<int>& positions);

}  // namespace qxl
