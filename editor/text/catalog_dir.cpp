// Finding the catalogs next to the program before the configured location,
// so that a build tree uses its own fresh catalogs and an installed program
// the ones installed with it.
#include "editor/text/catalog_dir.h"

#include <filesystem>
#include <system_error>

#include "model/native_file.h"

#ifndef QXL_INSTALL_LOCALEDIR
#define QXL_INSTALL_LOCALEDIR "/usr/local/share/locale"
#endif

namespace fs = std::filesystem;

namespace qxl {

std::string catalogDir(const std::string& executable)
{
    if (!executable.empty()) {
        // UTF-8 both ways: a narrow path would be read in Windows' ANSI code page.
        fs::path dir = fs::u8path(executable).parent_path();
        for (const fs::path& candidate : {dir / "share" / "locale", dir / ".." / "share" / "locale"}) {
            std::error_code error;
            if (fs::is_directory(candidate, error)) return candidate.lexically_normal().generic_u8string();
        }
    }
    return QXL_INSTALL_LOCALEDIR;
}

std::string runningExecutable()
{
    return runningProgramFile();
}

}  // namespace qxl
