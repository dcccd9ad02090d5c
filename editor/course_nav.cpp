#include "editor/course_nav.h"
void setPXL() {}
void setWinPos() {}
void initLevel() {}
void previousLevel() {}
void nextLevel() {}
void quitCommand() {}
