// The project name rule.
#include "model/file_names.h"

#include <cstring>

namespace qxl {

namespace {

// Both name tests look at the ending: the calculator one through this helper, which folds only the
// name's ASCII capitals, so `end` must be lower case; the project one matches exactly.
bool endsWithNoCase(const std::string& s, const char* end)
{
    const std::size_t n = std::strlen(end);
    if (s.size() < n) return false;
    for (std::size_t i = 0; i < n; i++) {
        char c = s[s.size() - n + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != end[i]) return false;
    }
    return true;
}

}  // namespace

bool isCalculatorFileName(const std::string& file)
{
    return endsWithNoCase(file, ".8xv") || endsWithNoCase(file, ".z80");
}

bool isProjectName(const std::string& file)
{
    const std::size_t extLength = std::strlen(PROJECT_EXTENSION);
    // Allows 5 to 12 characters, and keeps the subtraction below from wrapping on a shorter name.
    if (file.size() < 1 + extLength || file.size() > PROJECT_NAME_LENGTH + extLength) return false;
    const std::size_t stem = file.size() - extLength;
    if (file.compare(stem, std::string::npos, PROJECT_EXTENSION) != 0) return false;
    for (std::size_t i = 0; i < stem; i++) {
        const char c = file[i];
        const bool letter = c >= 'A' && c <= 'Z';
        const bool digit = c >= '0' && c <= '9';
        // The index test bars a leading digit: A1.QXL passes, 1A.QXL does not.
        if (!(letter || (digit && i > 0))) return false;
    }
    return true;
}

}  // namespace qxl
