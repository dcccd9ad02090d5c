// Moving the editor's work to the directory of a project file it has read.
#include "editor/file_place.h"

#include <unistd.h>

#include <cstdio>

#include "model/path_parts.h"

namespace qxl {

void workWhereFileIs(const std::string& path)
{
    const std::string dir = directoryPart(path);
    if (!dir.empty() && ::chdir(dir.c_str()) != 0)
        std::fprintf(stderr, "qxledit: cannot work in %s; saving in the current directory\n", dir.c_str());
}

}  // namespace qxl
