// The line the editor shows for one problem of the project's list
// (export/project_problems.h), in the user's language, and its colour.
#pragma once

#include <string>

#include "export/project_problems.h"

namespace qxl {

// The problem's line: its course, the element's entry number where it has
// one, and what is wrong.  Missing courses are listed as ranges ("6-18").
std::string problemLine(const Problem& p);

// Light red for an error, yellow for a warning; `highlighted` gives the
// selection's light blue.
int problemColor(const Problem& p, bool highlighted);

// "6-18", "3, 5-7": the numbers (ascending) with runs joined.
std::string numberRanges(const std::vector<int>& numbers);

}  // namespace qxl
