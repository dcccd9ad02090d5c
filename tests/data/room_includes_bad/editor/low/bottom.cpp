// Reaches up into the room above: refused.
#include "editor/low/bottom.h"
#include <vector>
#include "editor/high/top.h"
