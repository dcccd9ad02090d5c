#include "editor/b/second.h"
#include "editor/a/third.h"
