// Splitting a path at its last '/'.
#include "model/path_parts.h"

namespace qxl {

// Splits by text alone, so a/b/ gives an empty last part and the directory a/b.
std::string lastPart(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string directoryPart(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return "";
    // For /a the root slash stays, since empty means no slash.
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace qxl
