// Finding the catalogs next to the program before the configured location,
// so that a build tree uses its own fresh catalogs and an installed program
// the ones installed with it.
#include "editor/text/catalog_dir.h"

#include <filesystem>
#include <system_error>

#ifndef QXL_INSTALL_LOCALEDIR
#define QXL_INSTALL_LOCALEDIR "/usr/local/share/locale"
#endif

namespace fs = std::filesystem;

namespace qxl {

std::string catalogDir(const std::string& executable)
{
    if (!executable.empty()) {
        fs::path dir = fs::path(executable).parent_path();
        for (const fs::path& candidate : {dir / "share" / "locale", dir / ".." / "share" / "locale"}) {
            std::error_code error;
            if (fs::is_directory(candidate, error)) return candidate.lexically_normal().string();
        }
    }
    return QXL_INSTALL_LOCALEDIR;
}

std::string runningExecutable()
{
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.string();
}

}  // namespace qxl
