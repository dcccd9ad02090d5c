// Replacing a file whole or not at all.
#pragma once

#include <string>

namespace qxl {

// Writes `data` to a temporary file beside `path`, flushes it to disk and
// renames it over `path`.  Returns true only when the new file is in place.
// On any failure the temporary file is removed and `path` is left exactly as
// it was (or absent, if it was).  Sets *error (when given) to the reason.
bool replaceFile(const std::string& path, const std::string& data, std::string* error = nullptr);

// Whether something exists under `path` (a file that cannot be read counts).
bool fileExists(const std::string& path);

}  // namespace qxl
