// The list of project files that "Ladda projekt" offers under its name
// field, picked with Up and Down.
#pragma once

#include <string>
#include <vector>

#include "toolkit/prompts.h"

namespace qxl {

// The names (without ".QXL") of the project files in `directory` that the
// name field can hold: 1 to 8 upper-case letters and digits beginning with a
// letter, then ".QXL"; only regular files, sorted.  Empty when the directory
// cannot be read.
std::vector<std::string> projectNamesIn(const std::string& directory);

// Choices for getFilename over `names`: the list is drawn below the name
// field in the prompt area, the picked name in light blue, as many lines as
// fit (scrolled to keep the picked one in view).
NameChoices projectFileChoices(std::vector<std::string> names);

// Erases what projectFileChoices drew, whatever it showed last.
void eraseProjectFileList();

}  // namespace qxl
