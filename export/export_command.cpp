// The export command.  (Not built yet.)
#include "export/export_command.h"

void exportCommand() {}
