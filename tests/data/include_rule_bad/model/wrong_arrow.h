// A model header that reaches up into the editor: the include rule test must
// refuse it.
#pragma once

#include "editor/session.h"
#include "model/element.h"
