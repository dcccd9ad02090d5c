// The course view.  (Drawing lands with the course view work.)
#include "editor/course_view.h"

void drawLevel(element*, element*) {}
