// Where the editor works: its current directory, whole paths from it, and
// moving there from a project file it has read.
#include "editor/document/file_place.h"

#include <cstdio>

#include "model/native_file.h"
#include "model/path_parts.h"

namespace qxl {

void workWhereFileIs(const std::string& path)
{
    const std::string dir = directoryPart(path);
    if (!dir.empty() && !changeDirectory(dir))
        std::fprintf(stderr, "qxledit: cannot work in %s; saving in the current directory\n", dir.c_str());
}

std::string currentDirectory()
{
    return workingDirectory();
}

std::string absolutePath(const std::string& name)
{
    if (isAbsolutePath(name)) return name;
    const std::string dir = currentDirectory();
    if (dir.empty()) return "";
    return dir == "/" ? "/" + name : dir + "/" + name;
}

}  // namespace qxl
