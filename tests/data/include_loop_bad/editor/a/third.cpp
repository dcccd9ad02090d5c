#include "editor/a/third.h"
#include "editor/a/first.h"
