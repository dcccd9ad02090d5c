// The course table and the list operations on it.
#include "model/course_table.h"

namespace qxl {

element* pLevels[MAX_LEVELS] = {};
int level = 1;
element* pBas = nullptr;
element* pCur = nullptr;
element* pTemp = nullptr;
int banX = 0, banY = 0;
int lineX = 0, lineY = 0;

element* findID(element* ptr, int ID)
{
    for (; ptr != nullptr; ptr = ptr->pNext)
        if (ptr->id == ID) return ptr;
    return nullptr;
}

element* findNo(element* ptr, int no)
{
    for (int i = 1; i < no && ptr != nullptr; i++) ptr = ptr->pNext;
    return ptr;
}

element* newElement()
{
    return new element{};
}

void freeList(element* ptr)
{
    while (ptr != nullptr) {
        element* next = ptr->pNext;
        delete ptr;
        ptr = next;
    }
}

// pCur must be the non-null last record of its list: its link is overwritten without a look, so
// records after it would be lost from the list.
element* appendElement(std::int16_t id)
{
    element* e = newElement();
    e->id = id;
    pCur->pNext = e;
    pCur = e;
    pTemp = e;
    return e;
}

element* lastElement(element* ptr)
{
    while (ptr != nullptr && ptr->pNext != nullptr) ptr = ptr->pNext;
    return ptr;
}

// pBas and pCur are switched before the base record is looked for. When this returns false they
// already belong to the new course, while banX and banY still hold the previous size.
bool enterLevel()
{
    pBas = pLevels[level - 1];
    pCur = lastElement(pBas);
    element* base = findID(pBas, ID_BASE);
    if (base == nullptr) return false;
    banX = base->coords[0] + MIN_BAN_X;
    banY = base->coords[1] + MIN_BAN_Y;
    return true;
}

void freeAllLevels()
{
    // Taken by reference, so that the null is written into the table itself and not into a copy.
    for (element*& head : pLevels) {
        freeList(head);
        head = nullptr;
    }
    // These point into the lists just released, so they must not keep their values.
    pBas = pCur = pTemp = nullptr;
}

int countElements(const element* ptr)
{
    int n = 0;
    for (; ptr != nullptr; ptr = ptr->pNext) n++;
    return n;
}

}  // namespace qxl
