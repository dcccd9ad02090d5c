// An editor file that opens SDL itself instead of going through the
// toolkit's backend: the include rule test must refuse it.
#include <SDL2/SDL.h>

#include "toolkit/graphics.h"
