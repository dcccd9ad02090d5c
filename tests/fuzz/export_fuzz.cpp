// libFuzzer target for the export path: a byte string read as a project file
// and, when it is one, checked as the export checks it, its ZQXLEVEL.Z80
// text built and assembled as the AppVar's data, that data made into a
// QXLEVEL.8xv file, and both files imported again.  Nothing may crash, leak
// or show undefined behaviour; the text must be the same when built twice,
// a project the checks pass must give a text (the only other answer is a
// missing start plate or hole), and an import called exact must export to
// the same file.
#include <cstdint>
#include <string>

#include "export/appvar_export.h"
#include "export/data_assembler.h"
#include "export/export_check.h"
#include "export/export_source.h"
#include "export/project_import.h"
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
    for (bool archived : {true, false}) appVarFromExport(text, archived, &file, &refusal);
    // Both files read back: what the import calls exact must export to the
    // very text, and what it approximated must be listed.
    for (const std::string* bytes : {&text, &file}) {
        if (bytes->empty()) continue;
        ImportResult imported;
        ImportRefusal refused;
        if (!importProject(*bytes, &imported, &refused)) propertyFailed("import", "a file the export wrote is refused");
        std::string back;
        ExportFailure whyBack{};
        const bool rebuilt = Export(imported.project, &back, &whyBack);
        // Exact means the same data: from the source the same text, from
        // the variable file the same file (a byte there may stand for two
        // numbers of a source, -5 and 251).
        std::string backFile;
        AppVarRefusal backRefusal{};
        const bool same = bytes == &text ? back == text
                                         : appVarFromExport(back, false, &backFile, &backRefusal) && backFile == file;
        if (imported.exact && (!rebuilt || !same))
            propertyFailed("import", "an import called exact does not export to the same file");
        if (!imported.exact && imported.approximatedRecords() == 0)
            propertyFailed("import", "an import that is not exact lists nothing approximated");
    }
    return 0;
}
