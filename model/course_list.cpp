// The list operations over one course.
#include "model/course_list.h"

#include <algorithm>
#include <cstddef>

namespace qxl {

element* findID(element* ptr, int ID)
{
    for (; ptr != nullptr; ptr = ptr->pNext)
        if (ptr->id == ID) return ptr;
    return nullptr;
}

const element* findID(const element* ptr, int ID)
{
    // The cast picks the non-const overload, which only reads; without it this function would call
    // itself without end.
    return findID(const_cast<element*>(ptr), ID);
}

element* findNo(element* ptr, int no)
{
    for (int i = 1; i < no && ptr != nullptr; i++) ptr = ptr->pNext;
    return ptr;
}

const element* findNo(const element* ptr, int no)
{
    return findNo(const_cast<element*>(ptr), no);
}

element* newElement()
{
    return new element{};
}

void freeList(element* ptr)
{
    while (ptr != nullptr) {
        // The link is read before the delete, since the record holding it is gone afterwards.
        element* next = ptr->pNext;
        delete ptr;
        ptr = next;
    }
}

element* appendElement(element* last, std::int16_t id)
{
    element* e = newElement();
    e->id = id;
    // This overwrites the link, so a `last` that still had a successor would lose the rest of its
    // list.
    last->pNext = e;
    return e;
}

bool removeAfter(element* prev)
{
    element* chosen = prev != nullptr ? prev->pNext : nullptr;
    if (chosen == nullptr) return false;
    // The list is closed around the record first, while its link can still be read.
    prev->pNext = chosen->pNext;
    delete chosen;
    return true;
}

element* lastElement(element* ptr)
{
    while (ptr != nullptr && ptr->pNext != nullptr) ptr = ptr->pNext;
    return ptr;
}

const element* lastElement(const element* ptr)
{
    return lastElement(const_cast<element*>(ptr));
}

int countElements(const element* ptr)
{
    int n = 0;
    for (; ptr != nullptr; ptr = ptr->pNext) n++;
    return n;
}

element* copyList(const element* ptr)
{
    element* head = nullptr;
    // `link` is the place the next copy hangs from: `head` at first, then the newest copy's link,
    // so the first record needs no special case. Each copy starts with a null link, so the list is
    // properly ended even when an allocation throws.
    element** link = &head;
    try {
        for (; ptr != nullptr; ptr = ptr->pNext) {
            *link = new element{ptr->id, {}, nullptr};
            for (int i = 0; i < ELEMENT_SLOTS; i++) (*link)->coords[i] = ptr->coords[i];
            link = &(*link)->pNext;
        }
    } catch (...) {
        freeList(head);  // no half copy survives a failed allocation
        throw;
    }
    return head;
}

bool sameList(const element* a, const element* b)
{
    for (; a != nullptr && b != nullptr; a = a->pNext, b = b->pNext) {
        if (a->id != b->id) return false;
        for (int i = 0; i < ELEMENT_SLOTS; i++)
            if (a->coords[i] != b->coords[i]) return false;
    }
    // The loop stops at the shorter list's end; both are null only when the lengths agree too.
    return a == nullptr && b == nullptr;
}

}  // namespace qxl

namespace qxl {

int removePositions(element* course, const std::vector<int>& positions)
{
    std::vector<int> sorted = positions;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    int removed = 0;
    std::size_t next = 0;
    // `prev` is the record before position `position`.
    element* prev = course;
    // Starting at 2 keeps the base record out of reach: smaller entries are skipped as already
    // passed.
    int position = 2;
    while (prev != nullptr && prev->pNext != nullptr && next < sorted.size()) {
        while (next < sorted.size() && sorted[next] < position) next++;
        if (next < sorted.size() && sorted[next] == position) {
            removeAfter(prev);
            removed++;
            next++;
        } else {
            prev = prev->pNext;
        }
        // Positions count the list as it was before any removal. For {2, 3}, removing 2 leaves
        // `prev` on the base record with the old third record behind it, and `position` becomes 3,
        // which matches.
        position++;
    }
    return removed;
}

}  // namespace qxl
