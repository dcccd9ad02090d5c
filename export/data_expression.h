// The operand expressions of the export's data lines: numbers in the forms
// the export writes (decimal, "97h", "00000101b", also "$9D") and labels,
// combined with + - * / and parentheses.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace qxl {

using LabelTable = std::map<std::string, long long, std::less<>>;

// Evaluates `text` with the label values in `labels`.  Division truncates
// toward zero.  Returns false with a reason in *error for a syntax error, an
// unknown label, a division by zero or a value beyond 2^40 in magnitude
// (nothing in a course comes near it; the limit keeps the arithmetic exact).
bool evaluateExpression(std::string_view text, const LabelTable& labels, long long* value, std::string* error);

}  // namespace qxl
