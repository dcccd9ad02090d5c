// The screen frame and element list.  (Drawing lands with the list work.)
#include "editor/element_list.h"

#include "model/course_table.h"

int drawBasic(element* ptr, int)
{
    return countElements(ptr);
}

void drawBasic(element* ptr)
{
    drawBasic(ptr, 0);
}
