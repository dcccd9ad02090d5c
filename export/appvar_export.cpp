// The AppVar file from an export text: assemble, check the fields, wrap.
#include "export/appvar_export.h"

#include "export/appvar_file.h"

namespace qxl {

bool appVarFromExport(const std::string& source, bool archived, std::string* file, AppVarRefusal* why)
{
    *why = AppVarRefusal{};
    DataImage image;
    if (!assembleDataSection(source, &image, &why->unreadable)) {
        if (why->unreadable.empty()) why->unreadable = "the data section cannot be read";
        return false;
    }
    if (!image.misfits.empty()) {
        why->misfits = image.misfits;
        return false;
    }
    std::string built;
    if (!buildAppVarFile(image.bytes, archived, &built, &why->tooLong)) return false;
    *file = std::move(built);
    return true;
}

}  // namespace qxl
