// Speed of qxltool's two heaviest subcommands on the maximal project:
// export with the AppVar file (read the project file, check, build the
// source, assemble its data section, write both files) and render --all
// (read the project file, draw all 18 courses with the editor's view, lay
// out the sheet, encode the PNG, write it).  Also the data assembler alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/maximal_project.h"
#include "export/data_assembler.h"
#include "export/export_source.h"
#include "model/file_replace.h"
#include "model/project_file.h"
#include "tool/exit_codes.h"
#include "tool/subcommands.h"

namespace qxl {

namespace {

// A scratch directory holding the maximal project as MAX.QXL.
struct Workspace {
    std::string dir;
    std::string project;

    Workspace()
    {
        char pattern[] = "/tmp/qxltool-bench-XXXXXX";
        if (mkdtemp(pattern) != nullptr) dir = pattern;
        project = dir + "/MAX.QXL";
        Project maximal;
        buildMaximalProject(maximal);
        if (dir.empty() || !replaceFile(project, serializeProject(maximal))) dir.clear();
    }
    ~Workspace()
    {
        std::error_code ignored;
        if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
    }
};

void BM_ToolExportWith8xv(benchmark::State& state)
{
    Workspace w;
    if (w.dir.empty()) return state.SkipWithError("no scratch directory");
    ExportOptions options{w.project, w.dir + "/ZQXLEVEL.Z80", w.dir + "/QXLEVEL.8xv", false};
    for (auto _ : state)
        if (runExport(options) != EXIT_DONE) return state.SkipWithError("export failed");
    state.counters["8xv bytes"] = static_cast<double>(std::filesystem::file_size(options.appVarPath));
}
BENCHMARK(BM_ToolExportWith8xv)->Unit(benchmark::kMillisecond);

void BM_ToolRenderAll(benchmark::State& state)
{
    Workspace w;
    if (w.dir.empty()) return state.SkipWithError("no scratch directory");
    RenderOptions options;
    options.project = w.project;
    options.output = w.dir + "/all.png";
    options.all = true;
    for (auto _ : state)
        if (runRender(options) != EXIT_DONE) return state.SkipWithError("render failed");
    state.counters["png bytes"] = static_cast<double>(std::filesystem::file_size(options.output));
}
BENCHMARK(BM_ToolRenderAll)->Unit(benchmark::kMillisecond);

void BM_DataAssembler(benchmark::State& state)
{
    Project maximal;
    buildMaximalProject(maximal);
    std::string text;
    ExportFailure why{};
    bool built = Export(maximal, &text, &why);
    if (!built) return state.SkipWithError("the maximal project does not export");
    DataImage image;
    std::string error;
    for (auto _ : state)
        if (!assembleDataSection(text, &image, &error)) return state.SkipWithError(error.c_str());
    state.counters["bytes"] = static_cast<double>(image.bytes.size());
}
BENCHMARK(BM_DataAssembler)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace qxl
