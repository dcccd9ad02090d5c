// Leads to second.
#pragma once
#include "editor/b/second.h"
