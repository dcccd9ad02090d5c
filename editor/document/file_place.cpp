// Where the editor works: its current directory, whole paths from it, and
// moving there from a project file it has read.
#include "editor/document/file_place.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "model/path_parts.h"

namespace qxl {

void workWhereFileIs(const std::string& path)
{
    const std::string dir = directoryPart(path);
    if (!dir.empty() && ::chdir(dir.c_str()) != 0)
        std::fprintf(stderr, "qxledit: cannot work in %s; saving in the current directory\n", dir.c_str());
}

std::string currentDirectory()
{
    char* cwd = ::getcwd(nullptr, 0);
    if (cwd == nullptr) return "";
    std::string dir = cwd;
    std::free(cwd);
    return dir;
}

std::string absolutePath(const std::string& name)
{
    if (!name.empty() && name[0] == '/') return name;
    const std::string dir = currentDirectory();
    if (dir.empty()) return "";
    return dir == "/" ? "/" + name : dir + "/" + name;
}

}  // namespace qxl
