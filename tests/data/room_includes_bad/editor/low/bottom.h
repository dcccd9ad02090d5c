// Uses the model: allowed.
#pragma once
#include "model/record.h"
