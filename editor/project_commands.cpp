// Project load and save commands.  (Not built yet.)
#include "editor/project_commands.h"

void loadCommand() {}
void saveCommand() {}
