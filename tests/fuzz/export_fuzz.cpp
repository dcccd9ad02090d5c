// libFuzzer target for the export path: a byte string read as a project file
// and, when it is one, checked as the export checks it, its ZQXLEVEL.Z80
// text built and assembled as the AppVar's data, and that data made into a
// QXLEVEL.8xv file.  Nothing may crash, leak or show undefined behaviour; the
// text must be the same when built twice, and a project the checks pass
// must give a text (the only other answer is a missing start plate or hole).
#include <cstdint>
#include <string>

#include "export/appvar_export.h"
#include "export/data_assembler.h"
#include "export/export_check.h"
#include "export/export_source.h"
#include "model/project.h"
#include "model/project_file.h"
#include "tests/fuzz/fuzz_input.h"

// The program's entry point stays global; everything it calls is in qxl.
using namespace qxl;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Project project;
    if (parseProject(fuzzInputBytes(data, size), &project) != LoadResult::Loaded) return 0;
    const ExportCheck check = checkExport(project);
    std::string text, again;
    ExportFailure why{}, whyAgain{};
    const bool built = Export(project, &text, &why);
    if (Export(project, &again, &whyAgain) != built || again != text)
        propertyFailed("export", "two exports of one project differ");
    if (!built) {
        if (why.missing == MissingElement::None)
            propertyFailed("export", "an export failed without naming what is missing");
        return 0;
    }
    if (check.refusal != ExportRefusal::None) return 0;  // the editor never writes such a text
    DataImage image;
    std::string error;
    if (!assembleDataSection(text, &image, &error)) return 0;  // a value that does not fit its field
    std::string file;
    AppVarRefusal refusal{};
    for (bool archived : {false, true}) appVarFromExport(text, archived, &file, &refusal);
    return 0;
}
