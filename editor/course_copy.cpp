// Copying a course onto the next course number.
#include "editor/course_copy.h"

#include <cstdio>

#include "editor/course_nav.h"
#include "editor/layout.h"
#include "editor/texts.h"
#include "editor/window_close.h"
#include "model/course_table.h"
#include "toolkit/prompts.h"

namespace {

// Whether the user lets the copy replace course `target`: asked only when
// that course exists.
bool mayOverwrite(int target)
{
    if (pLevels[target - 1] == nullptr) return true;
    char question[64];
    std::snprintf(question, sizeof question, TXT_COPY_OVERWRITE, target);
    bool isESC = false;
    return getJN(editorHooks(), PROMPT_X, promptY(), question, &isESC) && !isESC;
}

}  // namespace

element* copyList(const element* ptr)
{
    element* head = nullptr;
    element** tail = &head;
    for (; ptr != nullptr; ptr = ptr->pNext) {
        element* e = newElement();
        e->id = ptr->id;
        for (int i = 0; i < ELEMENT_SLOTS; i++) e->coords[i] = ptr->coords[i];
        *tail = e;
        tail = &e->pNext;
    }
    return head;
}

void copyCourseCommand()
{
    if (level >= MAX_LEVELS || pBas == nullptr) return;
    const int target = level + 1;
    if (!mayOverwrite(target)) return;
    element* copy = copyList(pBas);
    freeList(pLevels[target - 1]);
    pLevels[target - 1] = copy;
    level = target;
    viewLevel();
}
