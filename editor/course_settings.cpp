// Course settings.  (Not built yet.)
#include "editor/course_settings.h"

void courseSettings() {}
void courseSizeDialog() {}
