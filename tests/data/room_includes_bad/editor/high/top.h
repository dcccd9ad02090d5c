// Uses the room below it and the model: allowed.
#pragma once
#include "editor/low/bottom.h"
#include "model/record.h"
