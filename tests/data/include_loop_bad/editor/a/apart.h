// Outside the loop: includes first, nothing includes it.
#pragma once
#include "editor/a/first.h"
