// Definitions of the editor-wide globals.
#include "editor/editor_globals.h"

namespace qxl {

int MaxX = 0, MaxY = 0;
int PXL = 2;
int winX = 0, winY = 0;
bool isExit = false;
char filename[25] = {};

}  // namespace qxl
