// The screen text for each reason one of the editor's own directories
// (toolkit/private_files.h) is refused.
#pragma once

#include "editor/text/msgid.h"
#include "toolkit/private_files.h"

namespace qxl {

// Why a directory was refused, as a screen text (still to pass through tr).
Msgid dirProblemText(DirProblem problem);

}  // namespace qxl
