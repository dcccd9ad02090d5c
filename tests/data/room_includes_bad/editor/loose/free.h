// Checked against nothing until its README says what it may use.
#pragma once
#include "model/record.h"
