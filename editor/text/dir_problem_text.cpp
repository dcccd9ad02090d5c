// The texts of the refused directories (dir_problem_text.h).
#include "editor/text/dir_problem_text.h"

#include "editor/text/texts.h"

namespace qxl {

namespace {

// In the order of DirProblem.
constexpr Msgid DIR_PROBLEM_TEXTS[] = {
    TXT_DIR_MISSING,        // None: asked only of a refused directory
    TXT_DIR_MISSING,        // NoPlace
    TXT_DIR_CANNOT_CREATE,  // CannotCreate
    TXT_DIR_CANNOT_OPEN,    // CannotOpen
    TXT_DIR_NOT_DIRECTORY,  // NotADirectory
    TXT_DIR_LINK,           // Link
    TXT_DIR_FOREIGN_OWNER,  // ForeignOwner
    TXT_DIR_OPEN_TO_OTHERS, // OpenToOthers
};
static_assert(sizeof DIR_PROBLEM_TEXTS / sizeof DIR_PROBLEM_TEXTS[0] == DIR_PROBLEM_COUNT,
              "one text for each DirProblem");
static_assert(static_cast<int>(DirProblem::OpenToOthers) == DIR_PROBLEM_COUNT - 1, "DirProblem's last value");

}  // namespace

Msgid dirProblemText(DirProblem problem)
{
    const int i = static_cast<int>(problem);
    return i >= 0 && i < DIR_PROBLEM_COUNT ? DIR_PROBLEM_TEXTS[i] : TXT_DIR_MISSING;
}

}  // namespace qxl
